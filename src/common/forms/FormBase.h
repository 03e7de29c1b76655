#pragma once

#include <QDialog>
#include <QWidget>

// A window of which the program keeps one instance from start to end, shown and hidden.
// FormShow runs each time the window is really shown (not when it comes back from being
// minimised); FormClose runs when it is closed, after which it is hidden.
class SingleForm : public QWidget {
    Q_OBJECT
public:
    explicit SingleForm(QWidget *parent = nullptr);

signals:
    // Sent after FormClose, before the window hides, unless FormClose passed on to another
    // window: the start-up brings the start menu back on it.
    void closed();

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}
    // For FormClose: this close leads on to next instead of back, so closed() is not sent.
    void passOn(QWidget *next);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool passedOn = false;
};

// A dialog created for one use. It has no default button, so Return in an edit presses no
// button (Return on a focused button presses that one, as in every window), and Esc does
// not close it. As for a SingleForm, FormShow runs each time
// it is really shown, and FormClose when it is closed.
class TarvelloDialog : public QDialog {
    Q_OBJECT
public:
    explicit TarvelloDialog(QWidget *owner);

    // Asked by DialogRunner before the dialog is shown: a dialog that has nothing to show
    // tells the user why and answers false, and is then neither shown nor run.
    virtual bool readyToShow() { return true; }

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
