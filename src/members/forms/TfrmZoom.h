#pragma once

#include "common/forms/FormBase.h"
#include "members/Photo.h"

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

    // The photo to show, decoded at the size of the picture, to fit it.
    void setPhoto(const Photo &photo);
    const Photo &photo() const { return shownPhoto; }

    void imgFotoClick();
    void panContainerClick();

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmZoom> ui;
    Photo shownPhoto;
};
