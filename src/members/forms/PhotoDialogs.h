#pragma once

#include <QString>

class QWidget;

// The file dialogs of the photo buttons, shared by the member form and the webcam dialog.
namespace PhotoDialogs {

// "Carica foto": a JPEG or bitmap file to load; empty when the user cancels.
QString askOpenPath(QWidget *parent);

// Where to save a photo as JPEG, "Foto.jpg" offered; a name typed without an extension
// gets ".jpg". Empty when the user cancels.
QString askSavePath(QWidget *parent);

} // namespace PhotoDialogs
