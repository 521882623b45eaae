#pragma once

// Starts (true) or stops (false) the help engine; 1 when it is started or stopped as asked,
// 0 when it could not be started, with nothing left loaded. No help engine is built in yet,
// so a start always fails and the help request does nothing.
int InitHtmlHelp(bool start);
