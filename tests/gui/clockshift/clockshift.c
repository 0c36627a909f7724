/* clockshift: a preload library that sets the wall clock of a process tree to a chosen
 * moment and lets it run on from there. Monotonic clocks are left alone, so timers and
 * waits behave as usual.
 *
 *   CLOCKSHIFT_AT="2024-06-15 10:00:00"   local time (in the zone of TZ) the clock shows
 *                                         when the first process of the tree starts
 *   CLOCKSHIFT_OFFSET=seconds             set by that first process for its children, so
 *                                         that every process of the tree shares one clock
 *   CLOCKSHIFT_FILE=path                  when this file exists, the offset written in it
 *                                         (decimal seconds) wins: a Windows test driver
 *                                         sets the clock of the programs it starts next
 *                                         this way, as Wine hands its children the Unix
 *                                         environment, not the Windows one
 *
 * Built for i386 and x86_64 and preloaded as LD_PRELOAD='DIR/$LIB/libclockshift.so'.
 * 32-bit Wine reads the clock through the 64-bit-time entry points, which are wrapped
 * as well as the classic ones. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>

static int64_t offset_seconds;

typedef int (*clock_gettime_fn)(clockid_t, struct timespec *);
typedef int (*gettimeofday_fn)(struct timeval *, void *);
typedef time_t (*time_fn)(time_t *);

static clock_gettime_fn real_clock_gettime;
static gettimeofday_fn real_gettimeofday;
static time_fn real_time;

#if defined(__i386__)
/* glibc's 64-bit-time records of a 32-bit process. */
struct timespec64 { int64_t tv_sec; int32_t tv_nsec; int32_t padding; };
struct timeval64 { int64_t tv_sec; int64_t tv_usec; };
typedef int (*clock_gettime64_fn)(clockid_t, struct timespec64 *);
typedef int (*gettimeofday64_fn)(struct timeval64 *, void *);
typedef int64_t (*time64_fn)(int64_t *);
static clock_gettime64_fn real_clock_gettime64;
static gettimeofday64_fn real_gettimeofday64;
static time64_fn real_time64;
#endif

static int is_wall_clock(clockid_t clock)
{
    return clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE || clock == CLOCK_TAI ||
           clock == CLOCK_REALTIME_ALARM;
}

static void find_real_functions(void)
{
    if (real_clock_gettime) return;
    real_gettimeofday = (gettimeofday_fn)dlsym(RTLD_NEXT, "gettimeofday");
    real_time = (time_fn)dlsym(RTLD_NEXT, "time");
#if defined(__i386__)
    real_clock_gettime64 = (clock_gettime64_fn)dlsym(RTLD_NEXT, "__clock_gettime64");
    real_gettimeofday64 = (gettimeofday64_fn)dlsym(RTLD_NEXT, "__gettimeofday64");
    real_time64 = (time64_fn)dlsym(RTLD_NEXT, "__time64");
#endif
    real_clock_gettime = (clock_gettime_fn)dlsym(RTLD_NEXT, "clock_gettime");
}

static int read_offset_file(void)
{
    const char *path = getenv("CLOCKSHIFT_FILE");
    FILE *file = path ? fopen(path, "r") : NULL;
    if (!file) return 0;
    long long value;
    int found = fscanf(file, "%lld", &value) == 1;
    fclose(file);
    if (found) offset_seconds = value;
    return found;
}

/* The offset: from the file, inherited, or made here from CLOCKSHIFT_AT. */
__attribute__((constructor)) static void clockshift_start(void)
{
    find_real_functions();
    if (read_offset_file()) return;
    const char *inherited = getenv("CLOCKSHIFT_OFFSET");
    if (inherited) {
        offset_seconds = strtoll(inherited, NULL, 10);
        return;
    }
    const char *at = getenv("CLOCKSHIFT_AT");
    struct tm wanted;
    memset(&wanted, 0, sizeof wanted);
    if (!at || sscanf(at, "%d-%d-%d %d:%d:%d", &wanted.tm_year, &wanted.tm_mon, &wanted.tm_mday,
                      &wanted.tm_hour, &wanted.tm_min, &wanted.tm_sec) != 6)
        return;
    wanted.tm_year -= 1900;
    wanted.tm_mon -= 1;
    wanted.tm_isdst = -1;  /* whatever the zone has in force on that day */
    time_t target = mktime(&wanted);
    struct timespec now;
    if (target == (time_t)-1 || real_clock_gettime(CLOCK_REALTIME, &now) != 0) return;
    offset_seconds = (int64_t)target - (int64_t)now.tv_sec;
    char text[32];
    snprintf(text, sizeof text, "%lld", (long long)offset_seconds);
    setenv("CLOCKSHIFT_OFFSET", text, 1);
}

int clock_gettime(clockid_t clock, struct timespec *now)
{
    find_real_functions();
    int status = real_clock_gettime(clock, now);
    if (status == 0 && is_wall_clock(clock)) now->tv_sec += (time_t)offset_seconds;
    return status;
}

int gettimeofday(struct timeval *now, void *zone)
{
    find_real_functions();
    int status = real_gettimeofday(now, zone);
    if (status == 0) now->tv_sec += (time_t)offset_seconds;
    return status;
}

time_t time(time_t *out)
{
    find_real_functions();
    time_t now = real_time(NULL) + (time_t)offset_seconds;
    if (out) *out = now;
    return now;
}

#if defined(__i386__)
int __clock_gettime64(clockid_t clock, struct timespec64 *now)
{
    find_real_functions();
    int status = real_clock_gettime64(clock, now);
    if (status == 0 && is_wall_clock(clock)) now->tv_sec += offset_seconds;
    return status;
}

int __gettimeofday64(struct timeval64 *now, void *zone)
{
    find_real_functions();
    int status = real_gettimeofday64(now, zone);
    if (status == 0) now->tv_sec += offset_seconds;
    return status;
}

int64_t __time64(int64_t *out)
{
    find_real_functions();
    int64_t now = real_time64(NULL) + offset_seconds;
    if (out) *out = now;
    return now;
}
#endif
