// Outline builders for the canvas: arcs, stars, petals, rounded boxes, clipping and moving outlines about.
#include "art/kit/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

// Computes shapes as plain lists of points, and changes such lists. Angles come in as degrees, and
// sines are subtracted from y because screen y grows downwards while angles count anticlockwise.
// arcPoints supplies the curves of ellipses, bands and rounded boxes, while polar places the
// corners of polygons and stars. The functions that clip, turn, shift or mirror return a new
// outline and leave their input alone, so calls can be nested.
static double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

Point polar(Point center, double r, double degrees) {
  return {center.x + r * std::cos(radians(degrees)), center.y - r * std::sin(radians(degrees))};
}

// Gives segments + 1 points, both ends included, so segments must be at least 1. Each point is
// found on the unturned ellipse, then rotated, and flipped to screen direction last: with rx 10,
// angle 0 and rotation 90 it lands 10 above the center.
Contour arcPoints(Point center, double rx, double ry, double from, double to, double rotation, int segments) {
  Contour points;
  points.reserve(segments + 1);
  const double c = std::cos(radians(rotation));
  const double s = std::sin(radians(rotation));
  for (int i = 0; i <= segments; ++i) {
    const double a = radians(from + (to - from) * i / segments);
    const double x = rx * std::cos(a);
    const double y = ry * std::sin(a);
    points.push_back({center.x + x * c - y * s, center.y - (x * s + y * c)});
  }
  return points;
}

Contour ellipseOutline(Point center, double rx, double ry, double rotation) {
  Contour outline = arcPoints(center, rx, ry, 0, 360, rotation, 96);
  // The point at 360 degrees repeats the one at 0; dropping it leaves 96 distinct corners.
  outline.pop_back();
  return outline;
}

Contour band(Point center, double innerRx, double innerRy, double outerRx, double outerRy, double from,
             double to, double rotation) {
  Contour outline = arcPoints(center, outerRx, outerRy, from, to, rotation, 96);
  // The inner arc runs backwards, so that joining it to the outer one makes a single loop that
  // does not cross itself.
  const Contour inner = arcPoints(center, innerRx, innerRy, to, from, rotation, 96);
  outline.insert(outline.end(), inner.begin(), inner.end());
  return outline;
}

Contour regularPolygon(Point center, double r, int sides, double rotation) {
  Contour outline;
  for (int i = 0; i < sides; ++i) {
    outline.push_back(polar(center, r, rotation + 360.0 * i / sides));
  }
  return outline;
}

Contour star(Point center, double outer, double inner, int points, double rotation) {
  Contour outline;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate, starting with a tip: 5 points give 10 corners, 36 degrees apart.
    outline.push_back(polar(center, i % 2 == 0 ? outer : inner, rotation + 180.0 * i / points));
  }
  return outline;
}

Contour leaf(Point base, Point tip, double width) {
  const double dx = tip.x - base.x;
  const double dy = tip.y - base.y;
  const double length = std::hypot(dx, dy);
  // A unit vector at right angles to the leaf's axis. base and tip must differ, or this divides by
  // zero.
  const double nx = -dy / length;
  const double ny = dx / length;
  Contour outline;
  constexpr int kSteps = 24;
  for (int side : {1, -1}) {
    for (int i = 0; i < kSteps; ++i) {
      // One side runs from base towards tip, the other from tip back towards base, so each end
      // appears once. The width peaks where pow(t, 0.8) is 0.5, at t of about 0.42.
      const double t = side == 1 ? static_cast<double>(i) / kSteps : 1.0 - static_cast<double>(i) / kSteps;
      // Widest a little below the middle, like a real leaf.
      const double w = side * width / 2 * std::sin(std::numbers::pi * std::pow(t, 0.8));
      outline.push_back({base.x + dx * t + nx * w, base.y + dy * t + ny * w});
    }
  }
  return outline;
}

Contour roundedRect(double x0, double y0, double x1, double y1, double radius) {
  // Capped at half the shorter side so that the corner arcs cannot overlap: a 20 by 10 box asked
  // for 8 gets 5.
  radius = std::min({radius, (x1 - x0) / 2, (y1 - y0) / 2});
  Contour outline;
  // The order must match the arcs' starting angles of 0, 90, 180 and 270: top right, top left,
  // bottom left, bottom right. The straight sides arise from joining one arc's end to the next
  // one's start.
  const Point corners[] = {{x1 - radius, y0 + radius},
                           {x0 + radius, y0 + radius},
                           {x0 + radius, y1 - radius},
                           {x1 - radius, y1 - radius}};
  for (int i = 0; i < 4; ++i) {
    const Contour corner = arcPoints(corners[i], radius, radius, i * 90.0, i * 90.0 + 90.0, 0, 12);
    outline.insert(outline.end(), corner.begin(), corner.end());
  }
  return outline;
}

Contour ellipseSlice(Point center, double rx, double ry, double x0, double x1) {
  x0 = std::max(x0, center.x - rx);
  x1 = std::min(x1, center.x + rx);
  Contour outline;
  constexpr int kSteps = 24;
  for (int side : {-1, 1}) {
    for (int i = 0; i <= kSteps; ++i) {
      const double x = side == -1 ? x0 + (x1 - x0) * i / kSteps : x1 - (x1 - x0) * i / kSteps;
      const double d = (x - center.x) / rx;
      // At the ellipse's ends rounding can push d * d just above 1; without the max the root would
      // be NaN.
      outline.push_back({x, center.y + side * ry * std::sqrt(std::max(0.0, 1.0 - d * d))});
    }
  }
  return outline;
}

Contour curve(Point from, Point control, Point to, int segments) {
  Contour points;
  for (int i = 0; i <= segments; ++i) {
    const double t = static_cast<double>(i) / segments;
    // The three weights add up to 1. Halfway they are 0.25, 0.5 and 0.25, so control pulls the
    // curve without normally lying on it.
    const double a = (1 - t) * (1 - t);
    const double b = 2 * (1 - t) * t;
    const double c = t * t;
    points.push_back({a * from.x + b * control.x + c * to.x, a * from.y + b * control.y + c * to.y});
  }
  return points;
}

// The sign tells on which side of the line from origin to a the point b lies; 0 means on it.
static double cross(Point origin, Point a, Point b) {
  return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

// Sutherland-Hodgman clipping: each window edge trims what the previous edges left. The result is
// empty when nothing remains inside.
Contour clipped(const Contour& outline, const Contour& window) {
  double area = 0;
  for (std::size_t i = 0; i < window.size(); ++i) {
    area += cross({0, 0}, window[i], window[(i + 1) % window.size()]);
  }
  // Makes inside come out positive whichever way round the window's points are listed.
  const double sign = area >= 0 ? 1.0 : -1.0;
  Contour result = outline;
  // Cut away what lies outside each edge of the window in turn.
  for (std::size_t i = 0; i < window.size() && !result.empty(); ++i) {
    const Point a = window[i];
    const Point b = window[(i + 1) % window.size()];
    const Contour input = std::move(result);
    // A moved-from vector has no promised contents, so it is emptied before being refilled.
    result.clear();
    for (std::size_t j = 0; j < input.size(); ++j) {
      const Point previous = input[(j + input.size() - 1) % input.size()];
      const Point current = input[j];
      const double dp = sign * cross(a, b, previous);
      const double dc = sign * cross(a, b, current);
      if ((dp >= 0) != (dc >= 0)) {
        // The two distances lie on different sides, so the divisor is never zero. With dp 3 and dc
        // -1, the crossing is 0.75 of the way from previous to current. It goes in before current
        // to keep the points in order.
        const double t = dp / (dp - dc);
        result.push_back(
            {previous.x + t * (current.x - previous.x), previous.y + t * (current.y - previous.y)});
      }
      if (dc >= 0) {
        result.push_back(current);
      }
    }
  }
  return result;
}

Contour rotated(const Contour& outline, Point pivot, double degrees) {
  const double c = std::cos(radians(degrees));
  const double s = std::sin(radians(degrees));
  Contour result;
  result.reserve(outline.size());
  for (const Point& p : outline) {
    const double x = p.x - pivot.x;
    const double y = p.y - pivot.y;
    // Anticlockwise on screen, where y grows downwards.
    result.push_back({pivot.x + x * c + y * s, pivot.y - x * s + y * c});
  }
  return result;
}

Contour moved(const Contour& outline, double dx, double dy) {
  Contour result = outline;
  for (Point& p : result) {
    p.x += dx;
    p.y += dy;
  }
  return result;
}

Contour mirrored(const Contour& outline, double axis) {
  Contour result = outline;
  for (Point& p : result) {
    // Mirroring also reverses the direction the points run in; clipped still accepts the result as
    // a window, as it works out the direction itself.
    p.x = 2 * axis - p.x;
  }
  return result;
}
