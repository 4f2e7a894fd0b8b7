// SPDX-License-Identifier: GPL-3.0-or-later
// The editor on a card file of 100,000 cards: opening (target: at most 16 ms median), moving
// to the next card (ShowCard, at most 16 ms), storing an edited card (SaveCard, at most
// 16 ms), and closing after one card was marked for deletion, which removes it and rebuilds
// both indexes (under 150 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "card_table_builder.h"
#include "editor/editor_session.h"
#include "program/program.h"
#include "storage/index_build.h"
#include "storage/quiet_dialogs.h"

namespace {

constexpr int kCards = 100000;

// The generated card file with its indexes, built once.
const karteo::CardFile& SharedCardFile() {
  static const karteo::CardFile file = [] {
    karteo::CardFile built;
    karteo::bench::CardTableBuilder().Build(built.cards, kCards);
    karteo::QuietDialogs dialogs;
    karteo::RebuildIndexes(built, dialogs);
    built.highestCardId = kCards;
    return built;
  }();
  return file;
}

struct EditorOnCards {
  EditorOnCards() {
    program.state.cardFile = SharedCardFile();
    program.services.dialogs = &dialogs;
  }
  karteo::QuietDialogs dialogs;
  karteo::Program program;
  karteo::EditorSession session{program, [](std::string_view) {}};
};

void BM_OpenEditor(benchmark::State& state) {
  EditorOnCards editor;
  for (auto _ : state) benchmark::DoNotOptimize(editor.session.Open());
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_NextCard(benchmark::State& state) {
  EditorOnCards editor;
  karteo::ShownCard card = editor.session.Open();
  editor.session.First({card.front, card.back});
  for (auto _ : state) {
    card = editor.session.Next({card.front, card.back});
    if (editor.session.Cursor() >= editor.session.LastRecord()) {
      card = editor.session.First({card.front, card.back});
    }
  }
}
BENCHMARK(BM_NextCard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_SaveCard(benchmark::State& state) {
  EditorOnCards editor;
  karteo::ShownCard card = editor.session.Open();
  editor.session.SetCursor(kCards / 2, {card.front, card.back});
  int typed = 0;
  for (auto _ : state) {
    editor.session.SideEdited(0);
    editor.session.SaveCard({"Frage " + std::to_string(++typed), "Antwort"});
  }
}
BENCHMARK(BM_SaveCard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_CloseAfterMarking(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    EditorOnCards editor;
    karteo::ShownCard card = editor.session.Open();
    card = editor.session.SetCursor(kCards / 2, {card.front, card.back});
    card = editor.session.MarkForDeletion({card.front, card.back});
    state.ResumeTiming();
    editor.session.Close({card.front, card.back});
  }
}
BENCHMARK(BM_CloseAfterMarking)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
