#pragma once

#include <QMessageBox>

// Modal message boxes in the middle of the screen. Their texts are never read as markup.

void ShowMessage(const QString &text);
void ShowError(const QString &text);

/// Asks for a confirmation. Enter means Yes; Escape and closing the box mean No.
QMessageBox::StandardButton MessageDlg(const QString &text);
