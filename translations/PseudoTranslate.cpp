// Fills the pseudo-language's Qt Linguist file in place, after lupdate has brought its sources
// up to date: pseudo_translate quorvane_en_XA.ts
#include "translations/PseudoLanguage.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pseudo_translate FILE.ts\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "pseudo_translate: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray translated = pseudoTranslated(in.readAll());
    in.close();
    QSaveFile out(in.fileName());
    if (translated.isEmpty() || !out.open(QIODevice::WriteOnly) ||
        out.write(translated) != translated.size() || !out.commit()) {
        std::fprintf(stderr, "pseudo_translate: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
