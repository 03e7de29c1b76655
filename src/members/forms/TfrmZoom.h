#pragma once

#include "common/forms/FormBase.h"

#include <QImage>
#include <memory>

namespace Ui {
class TfrmZoom;
}

// The member's photo shown large, over the whole screen; a click anywhere closes it.
class TfrmZoom : public TarvelloDialog {
    Q_OBJECT
public:
    explicit TfrmZoom(QWidget *owner);
    ~TfrmZoom() override;

    // The photo to show, kept at its own resolution and drawn scaled to fit the picture.
    void setPhoto(const QImage &picture);
    QImage photo() const { return photoImage; }

    void imgFotoClick();
    void panContainerClick();

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmZoom> ui;
    QImage photoImage;
};
