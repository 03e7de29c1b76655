#pragma once

#include <QApplication>
#include <QWidget>

#include <type_traits>

template <class T> T *child(QWidget *parent, const QString &name, std::source_location where) {
    static_assert(std::is_constructible_v<T, QWidget *>,
                  "child needs a control class that can stand in for a missing control");
    /* A null parent counts as a missing control. */
    if (T *found = parent ? parent->findChild<T *>(name) : nullptr)
        return found;
    auto *standIn =
        new T(MissingControls::record(T::staticMetaObject.className(), name, parent, where));
    standIn->setObjectName(name);
    return standIn;
}
