#pragma once

class QWidget;
class UserSettings;

// Lets the user choose a host when the web space has none yet, then edit its hosting; on
// confirmation stores the name and settings in the record and saves its user.xml. True only
// when all of that was done. A renamed web space keeps its new name even when the save fails,
// since its folder has moved; its settings are then as they were.
bool editUserHosting(UserSettings *user, QWidget *parent);
