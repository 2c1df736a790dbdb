// .data sources: particle systems, property lists, copies of texts and links to fonts.
#include "tools/bake/data/Data.h"

namespace bake {
namespace {

void BakeEntry(Job& job, const Branch& entry) {
  const std::vector<Word>& words = entry.words;
  // The least count is checked here, so the branches below can index their words directly.
  const auto is = [&](std::string_view keyword, size_t least) {
    return words[0].is(keyword) && words.size() >= least;
  };
  if (is("particles", 2)) {
    job.write(words[1].text, ParticleList(job, entry));
  } else if (is("plist", 2)) {
    job.write(words[1].text, TableList(job, entry));
  } else if (is("copy", 2)) {
    // With FILE left out the last word is NAME, which then serves as both the source and the
    // target.
    const auto text = job.read(job.locate(words.back().text, job.source()), entry.place);
    if (text) job.write(words[1].text, *text);
  } else if (is("link", 3)) {
    job.link(words[1].text, words[2].text);
  } else {
    job.fail(entry.place,
             "expected particles NAME, plist NAME, copy NAME [FILE] or link NAME FILE");
  }
}

void BakeData(Job& job) {
  // Lines are nested first, so an entry comes with the indented lines below it.
  for (const Branch& entry : Nest(ReadLines(job, job.source()))) BakeEntry(job, entry);
}

const SourceKind kData(".data", 1, BakeData);

}  // namespace
}  // namespace bake
