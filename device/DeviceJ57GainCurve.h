#pragma once

// The J57 carries some gains as a step 0..99 on one of two curves rather than
// in decibels: curve A (the AUX input and the headphone output, top +9 dB) and
// curve B (the Bluetooth and OTG inputs and the OTG output, top 0 dB).
//
// Curve A: 0.5 dB steps from -10 dB up, 1 dB steps from -52 to -10 dB, 2 dB
// steps from -88 to -52 dB, step 0 below. Curve B: 0.5 dB steps from -10 dB up,
// 1 dB steps from -88 to -10 dB, step 0 below. Neither curve clamps its top
// (+10 dB on curve A is step 101), as the device expects.
//
// The arithmetic mixes single and double precision on purpose: the device's
// own tables were made that way, and a step lands on the other side of a knee
// if it is computed otherwise.
class DeviceJ57GainCurve
{
public:
    DeviceJ57GainCurve() = delete;

    // Decibels to step. Not-a-number gives step 0.
    static int stepA(float decibel);
    static int stepB(float decibel);

    // Step to decibels: the exact inverse on every step the forward form can
    // produce, -90 dB (curve A) or -89 dB (curve B) for step 0 and below.
    static float decibelA(int step);
    static float decibelB(int step);
};
