#pragma once

// Qt's own texts (the context menu of an edit, the file dialogs, the standard buttons) in
// Russian, as the system's own texts are on the machines the programs were made for. Without
// Qt's Russian translation installed they stay English. Call once the application exists.
void InstallRussianQtTexts();
