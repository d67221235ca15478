#!/usr/bin/env python3
"""Reference projections for the three-dimensional view's camera test.

Builds the textbook viewing pipeline with 4x4 matrices: a look-at view
matrix (eye, centre, up) and a perspective matrix with the full opening
angle as its vertical field of view and aspect 1, then divides the clip
coordinates by w. Prints one C++ table row per case: eye, view point,
rotation (up) vector, eye angle, scene point, and the expected normalised
x = a / w, y = b / w and depth w. Run it and paste its output into
test_camera3d.cpp (the table "referentie").
"""
import math
import random


def sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def dot(a, b):
    return sum(a[i] * b[i] for i in range(3))


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def norm(a):
    n = math.sqrt(dot(a, a))
    return [x / n for x in a]


def matmul(m, n):
    return [[sum(m[i][k] * n[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def look_at(eye, centre, up):
    f = norm(sub(centre, eye))
    s = norm(cross(f, up))
    u = cross(s, f)
    rot = [s + [0.0], u + [0.0], [-x for x in f] + [0.0], [0.0, 0.0, 0.0, 1.0]]
    trans = [[1.0, 0.0, 0.0, -eye[0]], [0.0, 1.0, 0.0, -eye[1]], [0.0, 0.0, 1.0, -eye[2]], [0.0, 0.0, 0.0, 1.0]]
    return matmul(rot, trans)


def perspective(fovy, near=0.1, far=1.0e4):
    f = 1.0 / math.tan(fovy / 2)
    return [[f, 0.0, 0.0, 0.0], [0.0, f, 0.0, 0.0],
            [0.0, 0.0, (far + near) / (near - far), 2 * far * near / (near - far)], [0.0, 0.0, -1.0, 0.0]]


def project(eye, centre, up, angle, p):
    m = matmul(perspective(angle), look_at(eye, centre, up))
    v = [p[0], p[1], p[2], 1.0]
    clip = [sum(m[i][k] * v[k] for k in range(4)) for i in range(4)]
    return clip[0] / clip[3], clip[1] / clip[3], clip[3]


def main():
    rnd = random.Random(46)
    cases = [([500.0, 400.0, 600.0], [0.0, 0.0, 5.0], [1.0, 1.0, -1.0], math.atan(10 / math.sqrt(500**2 + 400**2 + 595**2)),
              [0.0, 0.0, 10.0])]
    for _ in range(12):
        eye = [rnd.uniform(-50, 50) for _ in range(3)]
        centre = [rnd.uniform(-5, 5) for _ in range(3)]
        up = [rnd.uniform(-1, 1) for _ in range(3)]
        angle = rnd.uniform(0.05, 1.5)
        p = [rnd.uniform(-10, 10) for _ in range(3)]
        cases.append((eye, centre, up, angle, p))
    for eye, centre, up, angle, p in cases:
        x, y, w = project(eye, centre, up, angle, p)
        vals = eye + centre + up + [angle] + p + [x, y, w]
        print("    {" + ", ".join(repr(v) for v in vals) + "},")


if __name__ == "__main__":
    main()
