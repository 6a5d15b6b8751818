#pragma once
class MyCanvas;
void copyPageToClipboard(MyCanvas& canvas);
