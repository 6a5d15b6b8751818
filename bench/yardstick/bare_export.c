/* The floor of an export: one process that draws a page like Orvane's (a frame with its grid and
 * ticks, a 1,101-point noisy trace, four markers, three dashed level lines and 17 texts in DejaVu
 * Sans Mono) with cairo and pango-cairo alone, no toolkit, and writes it through cairo's own PNG,
 * PDF or SVG surface. bench/real_program.py builds it and times it against `orvane --export`, side
 * by side. Usage: bare-export OUT png|pdf|svg */
#include <cairo.h>
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <pango/pangocairo.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Draws one fixed page in a single pass through main: choose a surface, draw, then close it and
   report failures in the exit status. The drawing calls are the same for all three formats. A PDF
   or SVG surface is tied to its file from creation, while the PNG is built in memory and written
   at the end. Colour, dash and line width stay set in the one cairo context, so each block relies
   on what earlier ones left or reset. */
#define W 923
#define H 661
#define NPTS 1101

/* A fixed start value gives every process the same noise, so repeated runs draw the same trace. */
static unsigned int lcg_state = 12345u;
static double lcg01(void)
{
    /* Unsigned arithmetic wraps, which serves as the modulus. Dropping the low 8 bits leaves 24,
       and dividing by 2^24 gives a value from 0 up to but not including 1. */
    lcg_state = lcg_state * 1664525u + 1013904223u;
    return (lcg_state >> 8) / 16777216.0;
}

/* The layout and font description are shared by all texts, so size and weight are set on every
   call. The layout keeps its own copy of the description, which is why it is handed over again
   after each change. Here x and y are the top left corner of the text, not its baseline, and the
   colour is whatever source the caller has set. */
static void text(cairo_t* cr, PangoLayout* lay, PangoFontDescription* fd, int px, int bold,
                 double x, double y, const char* s)
{
    pango_font_description_set_absolute_size(fd, px * PANGO_SCALE);
    pango_font_description_set_weight(fd, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(lay, fd);
    pango_layout_set_text(lay, s, -1);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, lay);
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s OUT png|pdf|svg\n", argv[0]);
        return 2;
    }
    const char *out = argv[1], *fmt = argv[2];

    cairo_surface_t* surf;
    if (!strcmp(fmt, "png"))
        surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    else if (!strcmp(fmt, "pdf"))
        surf = cairo_pdf_surface_create(out, W, H);
    else if (!strcmp(fmt, "svg"))
        surf = cairo_svg_surface_create(out, W, H);
    else {
        fprintf(stderr, "bad format %s\n", fmt);
        return 2;
    }
    /* Cairo returns a surface in an error state rather than null, so a PDF or SVG file that cannot
       be opened is caught here. A bad PNG path shows only when the image is written. */
    if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
        fprintf(stderr, "surface: %s\n", cairo_status_to_string(cairo_surface_status(surf)));
        return 1;
    }
    cairo_t* cr = cairo_create(surf);

    /* background */
    cairo_set_source_rgb(cr, 1, 1, 1);
    /* A new ARGB32 image is fully transparent; this makes the page opaque white. */
    cairo_paint(cr);

    /* pango setup */
    PangoLayout* lay = pango_cairo_create_layout(cr);
    /* Only the family matters here, since text() replaces the size each time. */
    PangoFontDescription* fd = pango_font_description_from_string("DejaVu Sans Mono 10");

    /* plot frame */
    const double fx = 80, fy = 70, fw = 800, fh = 520; /* frame rect */
    cairo_set_line_width(cr, 1.0);
    cairo_set_source_rgb(cr, 0, 0, 0);
    /* The half-unit shift centres a line of width 1 on a pixel row or column; on a whole
       coordinate it would blur across two. */
    cairo_rectangle(cr, fx + 0.5, fy + 0.5, fw, fh);
    cairo_stroke(cr);

    /* grid: 9 inner vertical + 9 inner horizontal dashed lines */
    static const double dash_grid[] = {2.0, 3.0};
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    cairo_set_dash(cr, dash_grid, 2, 0);
    for (int i = 1; i < 10; i++) {
        /* For i = 1 the lines stand at x = 80 + 80 = 160 and y = 70 + 52 = 122, before the
           half-unit shift. All 18 gather in one path for a single stroke. */
        double x = fx + fw * i / 10.0;
        cairo_move_to(cr, (int)x + 0.5, fy);
        cairo_line_to(cr, (int)x + 0.5, fy + fh);
        double y = fy + fh * i / 10.0;
        cairo_move_to(cr, fx, (int)y + 0.5);
        cairo_line_to(cr, fx + fw, (int)y + 0.5);
    }
    cairo_stroke(cr);
    /* The dash pattern stays in the context until cleared, and the axis lines and ticks must be
       solid. */
    cairo_set_dash(cr, NULL, 0, 0);
    /* centre axis lines (solid) */
    cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
    cairo_move_to(cr, fx + fw / 2 + 0.5, fy);
    cairo_line_to(cr, fx + fw / 2 + 0.5, fy + fh);
    cairo_move_to(cr, fx, fy + fh / 2 + 0.5);
    cairo_line_to(cr, fx + fw, fy + fh / 2 + 0.5);
    cairo_stroke(cr);
    /* ticks: 11 on the x axis, 11 on the y axis (short solid lines) */
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int i = 0; i <= 10; i++) {
        double x = (int)(fx + fw * i / 10.0) + 0.5;
        cairo_move_to(cr, x, fy + fh);
        cairo_line_to(cr, x, fy + fh + 5);
        double y = (int)(fy + fh * i / 10.0) + 0.5;
        cairo_move_to(cr, fx - 5, y);
        cairo_line_to(cr, fx, y);
    }
    cairo_stroke(cr);

    /* noisy trace: 1101 points */
    cairo_set_source_rgb(cr, 0.9, 0.75, 0.0);
    cairo_set_line_width(cr, 1.0);
    for (int i = 0; i < NPTS; i++) {
        double x = fx + fw * i / (NPTS - 1.0);
        /* The peak is at i = 550, the middle point, where sig is 0.55; 40 points to either side d
           is 1 and sig halves to 0.275. */
        double d = (i - 550) / 40.0;
        double sig = 0.55 / (1.0 + d * d); /* a peak in the middle */
        /* Three values sum to between 0 and 3, so the noise stays within 0.09 either way. With the
           base of 0.12, v runs from about 0.03 to 0.76 and the trace stays inside the frame
           without clipping. */
        double noise = 0.06 * (lcg01() + lcg01() + lcg01() - 1.5);
        double v = 0.12 + sig + noise; /* 0..1 of frame height */
        /* Cairo's y grows downwards, so the height is flipped: v = 0 falls on the frame's bottom
           edge at 590. */
        double y = fy + fh * (1.0 - v);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);

    /* 3 dashed horizontal level lines */
    static const double dash_lvl[] = {6.0, 4.0};
    static const double lvl[3] = {0.25, 0.45, 0.70};
    static const double lcol[3][3] = {{0.8, 0, 0}, {0, 0.6, 0}, {0, 0, 0.8}};
    cairo_set_dash(cr, dash_lvl, 2, 0);
    for (int k = 0; k < 3; k++) {
        /* Level 0.25 gives 70 + 520 * 0.75 = 460, drawn at 460.5. */
        double y = (int)(fy + fh * (1.0 - lvl[k])) + 0.5;
        cairo_set_source_rgb(cr, lcol[k][0], lcol[k][1], lcol[k][2]);
        cairo_move_to(cr, fx, y);
        cairo_line_to(cr, fx + fw, y);
        /* Stroked inside the loop because one stroke has one colour. */
        cairo_stroke(cr);
    }
    cairo_set_dash(cr, NULL, 0, 0);

    /* 4 markers: small filled triangles with outline */
    static const int midx[4] = {550, 300, 700, 900};
    for (int k = 0; k < 4; k++) {
        /* The x position comes from a trace point's index, but y does not follow the trace: the
           tips climb 30 at a time, from 330 to 240. Index 550 gives x = 480. */
        double x = fx + fw * midx[k] / (NPTS - 1.0);
        double y = fy + fh * 0.5 - 30 * k;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 5, y - 9);
        cairo_line_to(cr, x + 5, y - 9);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.2, 0.8, 0.2);
        /* Keeps the path, which a plain fill would clear, so that the stroke can outline the same
           triangle. */
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_stroke(cr);
    }

    /* 17 text strings */
    cairo_set_source_rgb(cr, 0, 0, 0);
    text(cr, lay, fd, 14, 1, 80, 10, "Spectrum Analyser Page");
    text(cr, lay, fd, 10, 0, 80, 32, "RBW 30 kHz   VBW 100 kHz   SWT 20 ms");
    text(cr, lay, fd, 10, 0, 520, 32, "Ref -10.0 dBm   Att 10 dB");
    text(cr, lay, fd, 12, 1, 760, 10, "MKR 1");
    text(cr, lay, fd, 10, 0, 760, 28, "2.4500 GHz");
    text(cr, lay, fd, 10, 0, 760, 44, "-23.41 dBm");
    /* The labels from -10 to -90 are 104 apart, two grid divisions of 52, each starting 4 above
       its line. */
    text(cr, lay, fd, 8, 0, 20, 66, "-10");
    text(cr, lay, fd, 8, 0, 20, 170, "-30");
    text(cr, lay, fd, 8, 0, 20, 274, "-50");
    text(cr, lay, fd, 8, 0, 20, 378, "-70");
    text(cr, lay, fd, 8, 0, 20, 482, "-90");
    text(cr, lay, fd, 8, 0, 20, 584, "-110");
    text(cr, lay, fd, 10, 0, 80, 600, "Start 2.400 GHz");
    text(cr, lay, fd, 10, 1, 430, 600, "Center 2.450 GHz");
    text(cr, lay, fd, 10, 0, 760, 600, "Stop 2.500 GHz");
    text(cr, lay, fd, 9, 0, 80, 630, "Span 100 MHz   1101 points   Detector: Peak");
    text(cr, lay, fd, 8, 1, 760, 640, "bare export");

    g_object_unref(lay);
    pango_font_description_free(fd);
    /* This releases only the context's hold on the surface, which stays valid for the writing
       below. */
    cairo_destroy(cr);

    int rc = 0;
    if (!strcmp(fmt, "png")) {
        cairo_status_t st = cairo_surface_write_to_png(surf, out);
        if (st != CAIRO_STATUS_SUCCESS) {
            fprintf(stderr, "write_to_png: %s\n", cairo_status_to_string(st));
            rc = 1;
        }
    }
    /* Finishing writes out what a PDF or SVG still holds, so a late write error appears in the
       status only after this call, and must be read before the surface is destroyed. */
    cairo_surface_finish(surf);
    if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
        fprintf(stderr, "finish: %s\n", cairo_status_to_string(cairo_surface_status(surf)));
        rc = 1;
    }
    cairo_surface_destroy(surf);
    return rc;
}
