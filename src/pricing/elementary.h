#pragma once
// The exponential and the logarithm of every pricing path. They come from SLEEF's
// deterministic functions (no fused multiply-add), whose results are the same bits at
// every vector width and on every x86-64 processor; so a scalar price and a price of a
// vectorised batch agree bit for bit. Both are within 1 ulp of the exact value.

namespace pricing {

double Exp(double x);
double Log(double x);

}  // namespace pricing
