#include "platform/widgets/system/FileSave.h"

#include "platform/widgets/system/WebPage.h"

#include <QFileInfo>
#include <QMenu>

void askWhereToSave(QWidget &parent, const SaveQuestion &question,
                    const std::function<void(const SaveTarget &)> &chosen)
{
    // The browser asks where, or saves into its downloads, as its user has set it: the page
    // asks only as what.
    auto *menu = new QMenu(&parent);
    menu->setAccessibleName(question.title);
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    const QString name = QFileInfo(question.suggestedName).completeBaseName();
    for (int type = 0; type < question.types.size(); ++type) {
        QString shown = question.types.at(type);
        shown.truncate(shown.lastIndexOf(QLatin1String(" (")));
        menu->addAction(shown, menu,
                        [chosen, name, type, suffix = suffixOfType(question.types.at(type))] {
                            chosen({name + QLatin1Char('.') + suffix, type});
                        });
    }
    menu->popup(question.near);
    // Highlighted at once: a screen reader follows the highlight and says what is offered.
    menu->setActiveAction(menu->actions().value(0));
}

QString saveFile(const QByteArray &bytes, const SaveTarget &target,
                 const QByteArray & /*temporaryPrefix*/)
{
    downloadFile(bytes, QFileInfo(target.path).fileName());
    return {};
}
