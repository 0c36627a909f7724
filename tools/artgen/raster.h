// Filled shapes and their supersampled painting into palette indices.
//
// A picture is a list of layers, front first. Each layer is a union of primitives
// (tapered capsules, rotated ellipses, polygons with rounded corners) given by signed
// distance (negative inside, in scene units), painted in one ramp with a dark outline
// and a rounded-relief shading lit from the upper left. A layer may instead paint each
// point through its own function (the head, with face, hair and cap). What no layer
// covers is painted by the backdrop function. Every pixel is sampled on a regular grid;
// the samples' colours are averaged and mapped to the nearest entry of the ramps that
// cover most of the pixel.
#pragma once

#include <functional>
#include <vector>

#include "tools/artgen/art_palette.h"

struct Vec {
    double x, y;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
double Dot(Vec a, Vec b);
double Length(Vec a);
Vec Normalised(Vec a);
Vec Lerp(Vec a, Vec b, double t);
// The unit vector of a direction given in degrees: 0 = straight down the picture,
// +90 = forward (towards +x), 180 = up.
Vec Direction(double degrees);
Vec Rotate(Vec a, double degrees);   // counter-clockwise as seen on screen (y down)

enum PrimitiveKind { kCapsule, kEllipse, kPolygon };

struct Primitive {
    PrimitiveKind kind;
    Vec a, b;            // capsule ends; ellipse centre in a
    double ra, rb;       // capsule radii at a and b; ellipse radii along its axes
    double angle;        // ellipse: rotation of its first axis from +x, degrees
    std::vector<Vec> points;   // polygon corners
    double rounding;     // polygon: corners rounded by this radius (shape grows by it)
    double minX, minY, maxX, maxY;   // bounds, filled by the constructors
};

Primitive Capsule(Vec a, Vec b, double ra, double rb);
Primitive Ellipse(Vec centre, double rx, double ry, double angleDegrees);
Primitive Polygon(const std::vector<Vec>& points, double rounding);
// A four-cornered strip from a (half width wa) to b (half width wb), square at both ends.
Primitive Band(Vec a, Vec b, double wa, double wb, double rounding);

// Signed distance from p to the primitive.
double Distance(const Primitive& primitive, Vec p);

// What a layer's own painter returns for one point.
struct Paint {
    Ramp ramp;
    double shade;   // 0..1 along the ramp
};

struct Layer {
    Ramp ramp;
    double shade;          // base shade of the lit side's middle
    double relief;         // strength of the relief shading
    double roundness;      // depth of the rounded relief from the edge inwards, scene units
    double outline;        // outline width in pixels (0 for none)
    double outlineShade;   // shade of the outline
    std::vector<Primitive> parts;
    // Optional: paints the point itself (p in scene units, d its distance to the layer's
    // edge, lit its relief light 0..1).
    std::function<Paint(Vec p, double d, double lit)> painter;
};

Layer MakeLayer(Ramp ramp, double shade);

// Backdrop colour of a point (x, y in pixels of the frame).
typedef std::function<Paint(Vec pixel)> Backdrop;

// Scene units to pixels: pixel = (scene - origin) * scale.
struct Camera {
    Vec origin;
    double scale;
};

struct IndexImage {
    int width, height;
    std::vector<unsigned char> pixels;   // rows top-down
};

// Paints the layers (front first) over the backdrop into a width x height image.
IndexImage RenderPicture(const std::vector<Layer>& layers, const Backdrop& backdrop,
                         const Camera& camera, int width, int height);
