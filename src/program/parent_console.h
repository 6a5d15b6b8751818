#pragma once

// Where the program was started from a console, its standard output and
// error go there. Nothing to do where they always do.
void useParentConsole();
