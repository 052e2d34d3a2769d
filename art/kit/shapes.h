// Outline builders for the canvas: arcs, stars, petals, rounded boxes, clipping and moving outlines about.
#pragma once

#include <span>

#include "art/kit/canvas.h"

// Angles are in degrees, counted anticlockwise on screen from the right: 90 points up.

// Points along an ellipse turned by `rotation`, from angle `from` to angle `to` (either direction).
Contour arcPoints(Point center, double rx, double ry, double from, double to, double rotation = 0,
                  int segments = 64);
Contour ellipseOutline(Point center, double rx, double ry, double rotation);
// The ring between two ellipses from angle `from` to angle `to`; a rainbow is a band from 180 to 0.
Contour band(Point center, double innerRx, double innerRy, double outerRx, double outerRy, double from,
             double to, double rotation = 0);
Contour regularPolygon(Point center, double r, int sides, double rotation = 90);
Contour star(Point center, double outer, double inner, int points, double rotation = 90);
// A pointed leaf or petal from `base` to `tip`, `width` across at its widest.
Contour leaf(Point base, Point tip, double width);
Contour roundedRect(double x0, double y0, double x1, double y1, double radius);
// The part of an ellipse between two vertical lines, for stripes on round bodies.
Contour ellipseSlice(Point center, double rx, double ry, double x0, double x1);
// A smooth curve through a quadratic Bezier control point.
Contour curve(Point from, Point control, Point to, int segments = 24);

// The part of `outline` inside the convex outline `window`.
Contour clipped(const Contour& outline, const Contour& window);

Contour rotated(const Contour& outline, Point pivot, double degrees);
Contour moved(const Contour& outline, double dx, double dy);
// Mirror image about the vertical line x = axis.
Contour mirrored(const Contour& outline, double axis);
// The point at `degrees` and distance r from center.
Point polar(Point center, double r, double degrees);
