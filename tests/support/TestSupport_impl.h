#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

template <class T> T *child(QWidget *parent, const QString &name, std::source_location where) {
    T *found = parent->findChild<T *>(name);
    if (!found) {
        const QByteArray message = QStringLiteral("No control %1 of class %2 in %3")
                                       .arg(name, QLatin1String(T::staticMetaObject.className()),
                                            QLatin1String(parent->metaObject()->className()))
                                       .toUtf8();
        QTest::qFail(message.constData(), where.file_name(), int(where.line()));
        throw MissingControl();
    }
    return found;
}
