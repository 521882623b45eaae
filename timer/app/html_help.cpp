#include "html_help.h"

int InitHtmlHelp(bool start)
{
    return start ? 0 : 1;
}
