#pragma once

namespace Ostrel {

// Both work on one coordinate or on whole points.

// The uniform segment from p1 to p2.
template <class T>
T CatmullRom(T p0, T p1, T p2, T p3, float t) {
    const T square = 2.0F * p0 - 5.0F * p1 + 4.0F * p2 - p3;
    const T cube = 3.0F * p1 - p0 - 3.0F * p2 + p3;
    return 0.5F * (2.0F * p1 + (p2 - p0) * t + square * (t * t) + cube * (t * t * t));
}

// The cubic from s to e, with the control points st and et.
template <class T>
T Bezier(T s, T e, T st, T et, float t) {
    const T square = 3.0F * s - 6.0F * st + 3.0F * et;
    const T cube = e - s + 3.0F * st - 3.0F * et;
    return s + 3.0F * (st - s) * t + square * (t * t) + cube * (t * t * t);
}

}
