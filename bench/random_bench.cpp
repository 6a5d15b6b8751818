// The noise's source: glibc's rand() against the program's own generator,
// which gives the same values. The window's process has threads (GTK's),
// and there rand() takes and gives back a lock at every call; so both run
// here with a second thread alive beside them.

#include "additive_feedback_generator.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kValuesPerIteration = 16515;  // one pass's trace draws

// A thread that waits, doing nothing, until it goes out of scope.
class SecondThread {
public:
    SecondThread()
        : thread_([this] {
              std::unique_lock<std::mutex> lock(mutex_);
              wake_.wait(lock, [this] { return done_; });
          })
    {
    }
    ~SecondThread()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    SecondThread(const SecondThread&) = delete;
    SecondThread& operator=(const SecondThread&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

void BM_LibraryRandBesideASecondThread(benchmark::State& state)
{
    const SecondThread beside;
    std::vector<int> values(kValuesPerIteration);
    std::srand(1);
    for (auto _ : state) {
        for (int& value : values)
            value = std::rand();
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_LibraryRandBesideASecondThread)->Unit(benchmark::kMicrosecond);

void BM_OwnGeneratorBesideASecondThread(benchmark::State& state)
{
    const SecondThread beside;
    std::vector<int> values(kValuesPerIteration);
    AdditiveFeedbackGenerator generator(1);
    for (auto _ : state) {
        generator.fill(values.data(), kValuesPerIteration);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_OwnGeneratorBesideASecondThread)->Unit(benchmark::kMicrosecond);

}  // namespace
