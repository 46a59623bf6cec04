/*
 * Asks for a path and type in Qt's save dialog, and writes files through writeWhole(). The dialog
 * blocks, so `chosen` runs before askWhereToSave() returns. The two functions share no state: what
 * saveFile() needs from the answer is the path in its SaveTarget.
 */
#include "platform/widgets/system/FileSave.h"

#include "platform/widgets/system/WholeFile.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

void askWhereToSave(QWidget &parent, const SaveQuestion &question,
                    const std::function<void(const SaveTarget &)> &chosen)
{
    QFileDialog dialog(&parent, question.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(question.types);
    // Added to a name typed without a suffix; value(0) gives an empty string when no types are
    // offered.
    dialog.setDefaultSuffix(suffixOfType(question.types.value(0)));
    dialog.selectFile(question.suggestedName);
    // Choosing another file type changes the suffix of the name to match, when the name has
    // the suffix of a type offered.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog, &question](const QString &filter) {
            const QString suffix = suffixOfType(filter);
            dialog.setDefaultSuffix(suffix);
            const QFileInfo name(dialog.selectedFiles().value(0));
            const bool typed =
                std::any_of(question.types.begin(), question.types.end(), [&](const QString &type) {
                    return name.suffix().compare(suffixOfType(type), Qt::CaseInsensitive) == 0;
                });
            // With PNG and SVG offered, "plan.v2.png" becomes "plan.v2.svg"; "plan.v2" stays, as
            // "v2" is no offered suffix.
            if (typed) {
                dialog.selectFile(name.completeBaseName() + QLatin1Char('.') + suffix);
            }
        });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    // indexOf() gives -1 for a filter not in the list, which counts as the first type.
    chosen({dialog.selectedFiles().constFirst(),
            static_cast<int>(
                std::max<qsizetype>(0, question.types.indexOf(dialog.selectedNameFilter())))});
}

QString saveFile(const QByteArray &bytes, const SaveTarget &target,
                 const QByteArray &temporaryPrefix)
{
    return writeWhole(bytes, QFile::encodeName(target.path), temporaryPrefix);
}
