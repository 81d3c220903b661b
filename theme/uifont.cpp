/*
 * Ties each face to its font file and weight in one table that both functions walk:
 * registerFaces() uses the file names, font() the weights.
 */
#include "uifont.h"

#include <QDebug>
#include <QDir>
#include <QFontDatabase>

namespace uifont {

namespace {

const QString kFamily = QStringLiteral("DejaVu Sans");

struct FaceFile
{
    Face face;
    const char* fileName;
    QFont::Weight weight;
};

// Registration order: light, book, bold.
const FaceFile kFaces[] = {
    { Face::Light, "DejaVuSans-ExtraLight.ttf", QFont::ExtraLight },
    { Face::Book, "DejaVuSans.ttf", QFont::Normal },
    { Face::Bold, "DejaVuSans-Bold.ttf", QFont::Bold },
};

} // namespace

QString defaultFolder()
{
    return QStringLiteral(":/design/font/");
}

int registerFaces(const QString& folder)
{
    int registered = 0;
    for (const FaceFile& file : kFaces) {
        const QString name = QString::fromLatin1(file.fileName);
        // addApplicationFont() gives -1 on failure and otherwise an id counted from 0, so an id of
        // 0 is a success.
        if (QFontDatabase::addApplicationFont(QDir(folder).filePath(name)) < 0) {
            qWarning().noquote() << QStringLiteral("Failed to load font ") + name + QLatin1Char(' ');
            continue;
        }
        ++registered;
    }
    return registered;
}

QFont font(Face face)
{
    QFont result(kFamily);
    for (const FaceFile& file : kFaces) {
        // Book leaves the weight unset: a QFont starts at Normal, and an unset weight can still be
        // inherited.
        if (file.face == face && file.weight != QFont::Normal)
            result.setWeight(file.weight);
    }
    return result;
}

} // namespace uifont
