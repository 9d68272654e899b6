#pragma once

#include <QString>

/// Follows a connection string "FILE NAME=<data-link file>" to the absolute path of its database.
/// A data-link file may hold a password, so the errors thrown never quote its contents.
QString linkedDatabase(const QString &connectionString);
