#include "window_entry.h"

// On Windows the window is linked into the program itself: the toolkit is
// part of it, and GDI draws its pictures.
int openWindow(const WindowStart& start)
{
    return orvaneRunWindow(&start);
}
