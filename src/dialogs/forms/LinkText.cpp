/*
 * bind makes a pair of labels behave as a link: the text starts dark blue and is sized to fit, and
 * the press, release and click signals of both labels recolour the text, a click also running the
 * action.
 */
#include "dialogs/forms/LinkText.h"

#include "common/forms/ClickableLabel.h"

namespace {
void setColour(ClickableLabel *text, const char *colour) {
    text->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
}

const char *const darkBlue = "#00008B";
const char *const orange = "#FFA500";
} // namespace

namespace LinkText {

void bind(ClickableLabel *text, ClickableLabel *icon, std::function<void()> action) {
    setColour(text, darkBlue);
    text->adjustSize();
    // Each connection has the text label as its context, so all of them end when that label is
    // destroyed; every click lambda holds its own copy of the action.
    for (ClickableLabel *part : {text, icon}) {
        QObject::connect(part, &ClickableLabel::pressed, text, [text] { setColour(text, orange); });
        QObject::connect(part, &ClickableLabel::released, text,
                         [text] { setColour(text, darkBlue); });
        QObject::connect(part, &ClickableLabel::clicked, text, [text, action] {
            setColour(text, darkBlue);
            action();
        });
    }
}

} // namespace LinkText
