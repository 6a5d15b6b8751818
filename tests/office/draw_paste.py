#!/usr/bin/python3
"""Pastes the clipboard into a new LibreOffice Draw document and checks it.

Usage: draw_paste.py PIPE WIDTH HEIGHT

Connects to the LibreOffice that accepts UNO on pipe PIPE (waiting for it
to start), runs the plain Paste (.uno:Paste) in a new Draw document, and
checks that it pasted one graphic whose data is the PDF, at the copied
page's size: WIDTH x HEIGHT pixels at 96 dpi. Prints what was pasted; exits
1 with the reason on the first difference. Ends LibreOffice either way.
"""
import sys
import time

import uno
from com.sun.star.connection import NoConnectException

CONNECT_SECONDS = 240  # LibreOffice's first start in a new profile is slow
TOLERANCE = 0.01
HUNDREDTHS_OF_MM_PER_PIXEL = 2540 / 96


def fail(reason):
    print(f"FAIL: {reason}", file=sys.stderr)
    sys.exit(1)


def connect(pipe):
    resolver = uno.getComponentContext().ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", uno.getComponentContext())
    deadline = time.monotonic() + CONNECT_SECONDS
    while True:
        try:
            return resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
        except NoConnectException:
            if time.monotonic() > deadline:
                fail(f"LibreOffice accepted no connection on pipe {pipe} in {CONNECT_SECONDS} s")
            time.sleep(0.5)


def paste_into_new_drawing(context, want):
    """The new Draw document, after the plain Paste."""
    manager = context.ServiceManager
    desktop = manager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
    document = desktop.loadComponentFromURL("private:factory/sdraw", "_blank", 0, ())
    # Draw shrinks a pasted graphic to fit the page's printable area; on a
    # page twice the picture's size it keeps its own size.
    page = document.getDrawPages().getByIndex(0)
    page.Width, page.Height = round(2 * want[0]), round(2 * want[1])
    frame = document.getCurrentController().getFrame()
    dispatcher = manager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", context)
    dispatcher.executeDispatch(frame, ".uno:Paste", "", 0, ())
    return desktop, document


def check(document, want):
    page = document.getDrawPages().getByIndex(0)
    shapes = [page.getByIndex(i) for i in range(page.getCount())]
    if len(shapes) != 1:
        fail(f"the Paste put {len(shapes)} shapes on the page: "
             f"{[s.getShapeType() for s in shapes]}")
    shape = shapes[0]
    kind = shape.getShapeType()
    if kind != "com.sun.star.drawing.GraphicObjectShape":
        fail(f"the Paste made a {kind}, not a graphic")
    mime = shape.Graphic.MimeType
    size = shape.getSize()
    print(f"Draw pasted a graphic of {mime}, {size.Width} x {size.Height} (1/100 mm)")
    if mime != "application/pdf":
        fail(f"the pasted graphic is {mime}, not the PDF")
    if (abs(size.Width - want[0]) > TOLERANCE * want[0]
            or abs(size.Height - want[1]) > TOLERANCE * want[1]):
        fail(f"the graphic is {size.Width} x {size.Height}, the copied page "
             f"{want[0]:.0f} x {want[1]:.0f} (1/100 mm)")


def main():
    pipe, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    want = (width * HUNDREDTHS_OF_MM_PER_PIXEL, height * HUNDREDTHS_OF_MM_PER_PIXEL)
    desktop, document = paste_into_new_drawing(connect(pipe), want)
    try:
        check(document, want)
    finally:
        document.setModified(False)
        document.close(True)
        desktop.terminate()


main()
