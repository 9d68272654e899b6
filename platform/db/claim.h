#pragma once

#include <QString>

/// Keeps other copies of the program out of the database at \a path until this process ends,
/// however it ends. Throws an EDatabaseError if another copy came first. A process may claim a
/// database any number of times.
void claimDatabase(const QString &path);
