#pragma once

#include <QFont>
#include <QString>

class QWidget;

// Helpers that dialogs and inspector sheets call right after building their widgets.

// A copy of the widget's font at that pixel size, made bold when asked (never made normal).
void setFontPixelSize(QWidget *widget, int pixelSize, bool bold = false);
double scalePointSize(double size);
bool isScaledPointSize(double size, double other);
QFont scaledFont(const QFont &font);
// Moves the widget so that it stands centred over the other one.
void centerOnWidget(QWidget *widget, QWidget *other);
// Freezes the current size; a widget that is not yet a window becomes a fixed-size tool window.
void setFixedDialogSize(QWidget *widget);
void widgetFontHook(QWidget *widget, double size);
// The text as a word-wrapped label shows it: a run of hexadecimal pairs joined by colons, such as a
// certificate's fingerprint, may break after each pair instead of widening the label past its room.
QString breakableHexRuns(const QString &text);
