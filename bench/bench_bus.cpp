// Bus dispatch: one send with two arguments to five handlers.
#include <benchmark/benchmark.h>

#include "framework/bus/Send.h"

namespace {

struct Receiver {
    double sum = 0;
    // Reads both arguments, so a send must carry two; here each one adds 1.0 + 1000.0 = 1001 to
    // the sum.
    void OnGold(catline::MsgArgs args) { sum += args[0].AsDouble() + args[1].AsDouble(); }
};

void BM_SendToFiveHandlers(benchmark::State& state) {
    Receiver receivers[5];
    for (auto& r : receivers) {
        catline::Send::RegisterMsg(catline::SendType::GoldChange,
                                   catline::BroadcastCallBack::Of<&Receiver::OnGold>(&r));
    }
    double delta = 1.0;
    for (auto _ : state) {
        catline::Send::SendMsg(catline::SendType::GoldChange,
                               {catline::MsgValue(delta), catline::MsgValue(1000.0)});
        benchmark::DoNotOptimize(receivers[4].sum);
    }
    // The callbacks were registered with the addresses of receivers on this stack frame, so the
    // singletons are torn down before the array goes out of scope.
    catline::SingletonRegistry::DestroyAll();
}
BENCHMARK(BM_SendToFiveHandlers);

// Measures the bare cost of a send, as this benchmark registers no receiver.
void BM_SendWithNoHandlers(benchmark::State& state) {
    for (auto _ : state) catline::Send::SendMsg(catline::SendType::RefreshSecondTime);
    catline::SingletonRegistry::DestroyAll();
}
BENCHMARK(BM_SendWithNoHandlers);

}  // namespace
