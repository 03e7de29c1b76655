#pragma once

#include <QTest>
#include <QWidget>

template <class T> T *child(QWidget *parent, const QString &name) {
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("No child %s of class %s", qPrintable(name), T::staticMetaObject.className());
    return found;
}
