#include "tools/artgen/raster.h"

#include <algorithm>
#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;
const int kSamplesAcross = 4;            // samples per pixel: 4 x 4
const double kGradientStep = 0.2;        // scene units, for the relief's surface slope
// Light from the upper left and in front; the flat middle of a shape gets its base shade.
const double kLightX = -0.45, kLightY = -0.65, kLightZ = 0.62;

double Clamp(double v, double low, double high) { return v < low ? low : (v > high ? high : v); }

double CapsuleDistance(const Primitive& c, Vec p)
{
    Vec axis = c.b - c.a;
    double h = Length(axis);
    if (h < 1e-9 || std::fabs(c.ra - c.rb) >= h)
        return std::min(Length(p - c.a) - c.ra, Length(p - c.b) - c.rb);
    Vec along = axis * (1.0 / h);
    Vec local = p - c.a;
    double y = Dot(local, along);
    double x = std::fabs(local.x * along.y - local.y * along.x);
    double b = (c.ra - c.rb) / h;
    double a = std::sqrt(1.0 - b * b);
    double k = -b * x + a * y;
    if (k < 0) return std::sqrt(x * x + y * y) - c.ra;
    if (k > a * h) return std::sqrt(x * x + (y - h) * (y - h)) - c.rb;
    return x * a + y * b - c.ra;
}

double EllipseDistance(const Primitive& e, Vec p)
{
    Vec q = Rotate(p - e.a, -e.angle);
    double k0 = std::sqrt((q.x / e.ra) * (q.x / e.ra) + (q.y / e.rb) * (q.y / e.rb));
    double k1 = std::sqrt((q.x / (e.ra * e.ra)) * (q.x / (e.ra * e.ra)) +
                          (q.y / (e.rb * e.rb)) * (q.y / (e.rb * e.rb)));
    if (k1 < 1e-12) return -std::min(e.ra, e.rb);
    return k0 * (k0 - 1.0) / k1;
}

double PolygonDistance(const Primitive& poly, Vec p)
{
    const std::vector<Vec>& v = poly.points;
    size_t n = v.size();
    double d = Dot(p - v[0], p - v[0]);
    double sign = 1.0;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        Vec e = v[j] - v[i];
        Vec w = p - v[i];
        Vec nearest = w - e * Clamp(Dot(w, e) / Dot(e, e), 0.0, 1.0);
        d = std::min(d, Dot(nearest, nearest));
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d) - poly.rounding;
}

bool InBounds(const Primitive& primitive, Vec p)
{
    return p.x >= primitive.minX && p.x <= primitive.maxX && p.y >= primitive.minY && p.y <= primitive.maxY;
}

// Distance to the layer's union; culled by bounds (a point outside every bound is
// outside the layer, reported as 1).
double LayerDistanceCulled(const Layer& layer, Vec p)
{
    double d = 1.0;
    for (const Primitive& part : layer.parts)
        if (InBounds(part, p)) d = std::min(d, Distance(part, p));
    return d;
}

double LayerDistance(const Layer& layer, Vec p)
{
    double d = 1e9;
    for (const Primitive& part : layer.parts) d = std::min(d, Distance(part, p));
    return d;
}

// Light falling on the rounded relief at p, depth units inside the edge.
double ReliefLight(const Layer& layer, Vec p, double depth)
{
    double gx = LayerDistance(layer, {p.x + kGradientStep, p.y}) - LayerDistance(layer, {p.x - kGradientStep, p.y});
    double gy = LayerDistance(layer, {p.x, p.y + kGradientStep}) - LayerDistance(layer, {p.x, p.y - kGradientStep});
    double g = std::sqrt(gx * gx + gy * gy);
    if (g > 1e-12) {
        gx /= g;
        gy /= g;
    }
    double flat = layer.roundness > 0 ? Clamp(depth / layer.roundness, 0.0, 1.0) : 1.0;
    double tilt = 1.0 - flat;
    double nz = std::sqrt(std::max(0.0, 1.0 - tilt * tilt));
    double lit = gx * tilt * kLightX + gy * tilt * kLightY + nz * kLightZ;
    return std::max(0.0, lit);
}

struct Sample {
    Ramp ramp;
    Rgb colour;
};

Sample PaintSample(const std::vector<Layer>& layers, const Backdrop& backdrop, Vec pixel, Vec scene,
                   double outlineScale)
{
    for (const Layer& layer : layers) {
        double d = LayerDistanceCulled(layer, scene);
        if (d >= 0) continue;
        double lit = ReliefLight(layer, scene, -d);
        Paint paint = {layer.ramp, layer.shade + layer.relief * (lit - kLightZ)};
        if (layer.painter) paint = layer.painter(scene, d, lit);
        if (layer.outline > 0 && -d < layer.outline * outlineScale) paint.shade = layer.outlineShade;
        return {paint.ramp, RampColour(paint.ramp, paint.shade)};
    }
    Paint paint = backdrop(pixel);
    return {paint.ramp, RampColour(paint.ramp, paint.shade)};
}

}  // namespace

double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double Length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }
Vec Normalised(Vec a)
{
    double l = Length(a);
    return l > 0 ? a * (1.0 / l) : Vec{0, 0};
}
Vec Lerp(Vec a, Vec b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
Vec Direction(double degrees)
{
    double r = degrees * kPi / 180.0;
    return {std::sin(r), std::cos(r)};
}
Vec Rotate(Vec a, double degrees)
{
    double r = degrees * kPi / 180.0;
    double c = std::cos(r), s = std::sin(r);
    return {a.x * c + a.y * s, -a.x * s + a.y * c};
}

Primitive Capsule(Vec a, Vec b, double ra, double rb)
{
    Primitive c = {};
    c.kind = kCapsule;
    c.a = a;
    c.b = b;
    c.ra = ra;
    c.rb = rb;
    double r = std::max(ra, rb);
    c.minX = std::min(a.x, b.x) - r;
    c.maxX = std::max(a.x, b.x) + r;
    c.minY = std::min(a.y, b.y) - r;
    c.maxY = std::max(a.y, b.y) + r;
    return c;
}

Primitive Ellipse(Vec centre, double rx, double ry, double angleDegrees)
{
    Primitive e = {};
    e.kind = kEllipse;
    e.a = centre;
    e.ra = rx;
    e.rb = ry;
    e.angle = angleDegrees;
    double r = std::max(rx, ry);
    e.minX = centre.x - r;
    e.maxX = centre.x + r;
    e.minY = centre.y - r;
    e.maxY = centre.y + r;
    return e;
}

Primitive Polygon(const std::vector<Vec>& points, double rounding)
{
    Primitive p = {};
    p.kind = kPolygon;
    p.points = points;
    p.rounding = rounding;
    p.minX = p.minY = 1e9;
    p.maxX = p.maxY = -1e9;
    for (Vec v : points) {
        p.minX = std::min(p.minX, v.x - rounding);
        p.maxX = std::max(p.maxX, v.x + rounding);
        p.minY = std::min(p.minY, v.y - rounding);
        p.maxY = std::max(p.maxY, v.y + rounding);
    }
    return p;
}

Primitive Band(Vec a, Vec b, double wa, double wb, double rounding)
{
    Vec n = Rotate(Normalised(b - a), 90);
    return Polygon({a + n * wa, b + n * wb, b - n * wb, a - n * wa}, rounding);
}

double Distance(const Primitive& primitive, Vec p)
{
    switch (primitive.kind) {
    case kCapsule: return CapsuleDistance(primitive, p);
    case kEllipse: return EllipseDistance(primitive, p);
    case kPolygon: return PolygonDistance(primitive, p);
    }
    return 1e9;
}

Layer MakeLayer(Ramp ramp, double shade)
{
    Layer layer;
    layer.ramp = ramp;
    layer.shade = shade;
    layer.relief = 0.45;
    layer.roundness = 3.0;
    layer.outline = 0.7;
    layer.outlineShade = 0.08;
    return layer;
}

IndexImage RenderPicture(const std::vector<Layer>& layers, const Backdrop& backdrop, const Camera& camera,
                         int width, int height)
{
    IndexImage image = {width, height, std::vector<unsigned char>(size_t(width) * size_t(height))};
    const double outlineScale = 1.0 / camera.scale;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgb sum = {0, 0, 0};
            int coverage[kRampCount] = {};
            for (int sy = 0; sy < kSamplesAcross; ++sy) {
                for (int sx = 0; sx < kSamplesAcross; ++sx) {
                    Vec pixel = {x + (sx + 0.5) / kSamplesAcross, y + (sy + 0.5) / kSamplesAcross};
                    Vec scene = camera.origin + pixel * outlineScale;
                    Sample s = PaintSample(layers, backdrop, pixel, scene, outlineScale);
                    sum.r += s.colour.r;
                    sum.g += s.colour.g;
                    sum.b += s.colour.b;
                    ++coverage[s.ramp];
                }
            }
            const double n = kSamplesAcross * kSamplesAcross;
            Rgb mean = {sum.r / n, sum.g / n, sum.b / n};
            // The two ramps that cover most of the pixel (the first found wins a tie).
            Ramp ramps[2] = {kRampCount, kRampCount};
            for (int r = 0; r < kRampCount; ++r) {
                if (!coverage[r]) continue;
                if (ramps[0] == kRampCount || coverage[r] > coverage[ramps[0]]) {
                    ramps[1] = ramps[0];
                    ramps[0] = Ramp(r);
                } else if (ramps[1] == kRampCount || coverage[r] > coverage[ramps[1]]) {
                    ramps[1] = Ramp(r);
                }
            }
            int count = ramps[1] == kRampCount ? 1 : 2;
            image.pixels[size_t(y) * width + x] = static_cast<unsigned char>(NearestEntry(mean, ramps, count));
        }
    }
    return image;
}
