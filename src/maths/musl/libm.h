/*
 * musl's src/internal/libm.h, cut to what sin, cos, log10 and pow use,
 * with the names they define made the program's own, and without musl's
 * <endian.h>, "fp_arch.h" and <features.h>, which not every platform has.
 * Every file of this folder is compiled with this header first
 * (src/maths/CMakeLists.txt), so that no definition here meets the C
 * library's own sin, cos, log10 or pow, nor its internal __sin, __cos,
 * __rem_pio2 or tables, when the program is linked statically. The system
 * headers come before the names: glibc's <math.h> makes further names of
 * each function it declares.
 */
#ifndef _LIBM_H
#define _LIBM_H

#include <stdint.h>
#include <float.h>
#include <math.h>

#define sin orvane_musl_sin
#define cos orvane_musl_cos
#define log10 orvane_musl_log10
#define pow orvane_musl_pow
#define __sin orvane_musl_sin_kernel
#define __cos orvane_musl_cos_kernel
#define __rem_pio2 orvane_musl_rem_pio2
#define __rem_pio2_large orvane_musl_rem_pio2_large
#define __math_invalid orvane_musl_math_invalid
#define __math_divzero orvane_musl_math_divzero
#define __math_oflow orvane_musl_math_oflow
#define __math_uflow orvane_musl_math_uflow
#define __math_xflow orvane_musl_math_xflow
#define __pow_log_data orvane_musl_pow_log_data
#define __exp_data orvane_musl_exp_data

/* The same bits on every platform: double arithmetic done in double (SSE2,
   WebAssembly), never in the x87's extended precision, and never fused.
   pow takes the path without fma wherever the target has one. */
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error "these functions give their bits only where double arithmetic is done in double"
#endif
#ifdef __FAST_MATH__
#error "these functions give their bits only as written: build without -ffast-math"
#endif
#undef __FP_FAST_FMA

#if defined(_WIN32)
#define hidden
#else
#define hidden __attribute__((__visibility__("hidden")))
#endif

/* Support non-nearest rounding mode.  */
#define WANT_ROUNDING 1
/* Support signaling NaNs.  */
#define WANT_SNAN 0
#define issignaling_inline(x) 0

#define TOINT_INTRINSICS 0

/* Helps static branch prediction so hot path can be better optimized.  */
#ifdef __GNUC__
#define predict_true(x) __builtin_expect(!!(x), 1)
#define predict_false(x) __builtin_expect(x, 0)
#else
#define predict_true(x) (x)
#define predict_false(x) (x)
#endif

/* Evaluate an expression as the specified type. With standard excess
   precision handling a type cast or assignment is enough (with
   -ffloat-store an assignment is required, in old compilers argument
   passing and return statement may not drop excess precision).  */

static inline double eval_as_double(double x)
{
	double y = x;
	return y;
}

/* fp_barrier returns its input, but limits code transformations
   as if it had a side-effect (e.g. observable io) and returned
   an arbitrary value.  */

static inline double fp_barrier(double x)
{
	volatile double y = x;
	return y;
}

/* fp_force_eval ensures that the input value is computed when that's
   otherwise unused.  To prevent the constant folding of the input
   expression, an additional fp_barrier may be needed or a compilation
   mode that does so (e.g. -frounding-math in gcc). Then it can be
   used to evaluate an expression for its fenv side-effects only.   */

static inline void fp_force_evalf(float x)
{
	volatile float y;
	y = x;
}

static inline void fp_force_eval(double x)
{
	volatile double y;
	y = x;
}

static inline void fp_force_evall(long double x)
{
	volatile long double y;
	y = x;
}

#define FORCE_EVAL(x) do {                        \
	if (sizeof(x) == sizeof(float)) {         \
		fp_force_evalf(x);                \
	} else if (sizeof(x) == sizeof(double)) { \
		fp_force_eval(x);                 \
	} else {                                  \
		fp_force_evall(x);                \
	}                                         \
} while(0)

#define asuint64(f) ((union{double _f; uint64_t _i;}){f})._i
#define asdouble(i) ((union{uint64_t _i; double _f;}){i})._f

#define EXTRACT_WORDS(hi,lo,d)                    \
do {                                              \
  uint64_t __u = asuint64(d);                     \
  (hi) = __u >> 32;                               \
  (lo) = (uint32_t)__u;                           \
} while (0)

#define GET_HIGH_WORD(hi,d)                       \
do {                                              \
  (hi) = asuint64(d) >> 32;                       \
} while (0)

#define GET_LOW_WORD(lo,d)                        \
do {                                              \
  (lo) = (uint32_t)asuint64(d);                   \
} while (0)

#define INSERT_WORDS(d,hi,lo)                     \
do {                                              \
  (d) = asdouble(((uint64_t)(hi)<<32) | (uint32_t)(lo)); \
} while (0)

#define SET_HIGH_WORD(d,hi)                       \
  INSERT_WORDS(d, hi, (uint32_t)asuint64(d))

#define SET_LOW_WORD(d,lo)                        \
  INSERT_WORDS(d, asuint64(d)>>32, lo)

hidden int    __rem_pio2_large(double*,double*,int,int,int);

hidden int    __rem_pio2(double,double*);
hidden double __sin(double,double,int);
hidden double __cos(double,double);

/* error handling functions */
hidden double __math_xflow(uint32_t, double);
hidden double __math_uflow(uint32_t);
hidden double __math_oflow(uint32_t);
hidden double __math_divzero(uint32_t);
hidden double __math_invalid(double);

#endif
