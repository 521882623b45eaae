#pragma once
class QLabel;
class QString;
class QWidget;

// A label of the main window at its designed place, hidden, as wide as its caption in the
// window's font; its text is shown as it stands, as stop names and units come from task files.
QLabel *PlainLabel(QWidget *parent, const char *name, int left, int top, const QString &caption);
// The same in white Verdana 12 px, as the captions on the window's colour are.
QLabel *WhiteLabel(QWidget *parent, const char *name, int left, int top, const QString &caption);
