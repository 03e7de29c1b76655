/*
 * Wraps FilePicker with the Italian titles and filters of the photo buttons. The save path gets
 * ".jpg" when typed without an extension, since PhotoFile::write picks its format from the
 * extension and fails without one.
 */
#include "members/forms/PhotoDialogs.h"

#include "common/forms/FilePicker.h"

#include <QFileInfo>

namespace PhotoDialogs {

QString askOpenPath(QWidget *parent) {
    return FilePicker::openFile(
        parent, QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."),
        QStringLiteral("Immagine JPEG (*.jpg; *.jpeg);;Immagine Bitmap (*.bmp)"));
}

QString askSavePath(QWidget *parent) {
    QString path = FilePicker::saveFile(
        parent, QStringLiteral("Selezionare la cartella in cui si desidera salvare il file Jpeg."),
        QStringLiteral("File Jpeg (*.jpg)"), QStringLiteral("Foto.jpg"));
    // "Foto" becomes "Foto.jpg", while "Foto.png" is kept as typed.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".jpg");
    return path;
}

} // namespace PhotoDialogs
