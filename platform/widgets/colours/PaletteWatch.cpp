/*
 * A single filter on the application object turns its palette change event into a signal, to which
 * each caller's reaction is connected until its context is destroyed.
 */
#include "platform/widgets/colours/PaletteWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {

class PaletteWatch : public QObject {
    Q_OBJECT

public:
    // Watches the application object that exists now.
    void watch()
    {
        QCoreApplication *application = QCoreApplication::instance();
        if (application && application != m_watched) {
            application->installEventFilter(this);
            m_watched = application;
        }
    }

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange && watched == m_watched) {
            emit changed();
        }
        // False lets the application handle the event as well.
        return false;
    }

private:
    // Becomes null when the application object is destroyed, so a later one counts as new even at
    // the same address.
    QPointer<QCoreApplication> m_watched;
};

PaletteWatch &paletteWatch()
{
    static PaletteWatch watch;
    watch.watch();
    return watch;
}

} // namespace

void whenPaletteChanges(QObject &context, std::function<void()> react)
{
    QObject::connect(&paletteWatch(), &PaletteWatch::changed, &context, std::move(react));
}

#include "PaletteWatch.moc"
