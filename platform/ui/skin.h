#pragma once

#include <QObject>

/// Gives every window of the application one look, whatever the desktop's theme, from its creation
/// until the program ends.
class TSkinData : public QObject
{
    Q_OBJECT

public:
    TSkinData(const QString &name, QObject *owner);
};
