/*
 * Builds transforms and projections, and takes them apart or inverts them. Most results come from
 * cross products of the column axes, which give cofactors directly.
 */
#include "platform/math/Matrix4.h"

namespace OstrelKethra::Platform {

Matrix4 Matrix4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Expands the quaternion into three axes, which holds only for one of unit length. Each axis
    // is scaled as a whole, so scaling happens before rotation.
    const Vector3 twice = rotation.XYZ() * 2.0f;
    const Vector3 squares = Vector3::Scale(twice, rotation.XYZ());
    const Vector3 timesW = twice * rotation.W;
    const float xy = twice.X * rotation.Y;
    const float xz = twice.X * rotation.Z;
    const float yz = twice.Y * rotation.Z;
    return FromAxes(Vector3(1.0f - squares.Y - squares.Z, xy + timesW.Z, xz - timesW.Y) * scale.X,
                    Vector3(xy - timesW.Z, 1.0f - squares.X - squares.Z, yz + timesW.X) * scale.Y,
                    Vector3(xz + timesW.Y, yz - timesW.X, 1.0f - squares.X - squares.Y) * scale.Z, position);
}

Matrix4 Matrix4::Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
    const float zoom = 1.0f / TanDeg(verticalFovDegrees * 0.5f);
    const float depth = nearPlane - farPlane;
    // The -1 puts the distance in front of the eye into W for the divide. With planes at 1 and 3,
    // z = -1 gives -1 / 1 = -1 and z = -3 gives 3 / 3 = 1.
    return {{zoom / aspect, 0, 0, 0},
            {0, zoom, 0, 0},
            {0, 0, (farPlane + nearPlane) / depth, -1},
            {0, 0, 2.0f * farPlane * nearPlane / depth, 0}};
}

Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    const Vector3 centre = Vector3(left + right, bottom + top, -nearPlane - farPlane) * 0.5f;
    // Moves the middle of the box to the origin first, then scales it to -1..1. The z factor is
    // negative when far exceeds near, which turns the view direction round.
    return Scale({2.0f / (right - left), 2.0f / (top - bottom), 2.0f / (nearPlane - farPlane)}) * Translate(-centre);
}

Matrix4 Matrix4::operator*(const Matrix4& first) const {
    return {*this * first.Columns[0], *this * first.Columns[1], *this * first.Columns[2], *this * first.Columns[3]};
}

Vector3 Matrix4::ProjectPoint(Vector3 point) const {
    const Vector4 projected = *this * Vector4(point, 1.0f);
    return projected.XYZ() / projected.W;
}

Vector3 Matrix4::MultiplyNormal(Vector3 normal) const {
    // The cofactor matrix is the inverse transpose times the determinant, so it needs no division
    // and still works with one axis flattened. The determinant's sign is undone below, or a mirror
    // would flip the normal.
    const Vector3 scaled = Vector3::Cross(Axis(1), Axis(2)) * normal.X + Vector3::Cross(Axis(2), Axis(0)) * normal.Y +
                           Vector3::Cross(Axis(0), Axis(1)) * normal.Z;
    const float length = scaled.Length();
    return length > 0.0f ? scaled * (SignOrOne(Determinant3()) / length) : Vector3::Zero;
}

Quaternion Matrix4::Rotation() const {
    return Quaternion::LookRotation(Axis(2).Normalized(), Axis(1).Normalized());
}

Vector3 Matrix4::LossyScale() const {
    // Rotation reads only the y and z axes, so a mirror has to be carried by x for the two to fit
    // together.
    return {Axis(0).Length() * SignOrOne(Determinant3()), Axis(1).Length(), Axis(2).Length()};
}

Matrix4 Matrix4::Inverse() const {
    // The 2×2 minors of the first and of the last pair of columns, gathered into vectors.
    const Vector4 bottom = Row(3);
    const Vector3 firstCross = Vector3::Cross(Axis(0), Axis(1));
    const Vector3 lastCross = Vector3::Cross(Axis(2), Axis(3));
    const Vector3 firstMix = Axis(0) * bottom.Y - Axis(1) * bottom.X;
    const Vector3 lastMix = Axis(2) * bottom.W - Axis(3) * bottom.Z;
    // One over the determinant of all four columns. For an affine matrix `firstMix` is zero and
    // this is 1 / Determinant3.
    const float reciprocal = 1.0f / (Vector3::Dot(firstCross, lastMix) + Vector3::Dot(lastCross, firstMix));
    // Catches a zero determinant as well as NaN.
    if (!std::isfinite(reciprocal)) return Zero;

    const Matrix4 rows(
        Vector4(Vector3::Cross(Axis(1), lastMix) + lastCross * bottom.Y, -Vector3::Dot(Axis(1), lastCross)) *
            reciprocal,
        Vector4(Vector3::Cross(lastMix, Axis(0)) - lastCross * bottom.X, Vector3::Dot(Axis(0), lastCross)) * reciprocal,
        Vector4(Vector3::Cross(Axis(3), firstMix) + firstCross * bottom.W, -Vector3::Dot(Axis(3), firstCross)) *
            reciprocal,
        Vector4(Vector3::Cross(firstMix, Axis(2)) - firstCross * bottom.Z, Vector3::Dot(Axis(2), firstCross)) *
            reciprocal);
    // The constructor takes columns, but the vectors above are the rows of the inverse.
    return rows.Transposed();
}

}  // namespace OstrelKethra::Platform
