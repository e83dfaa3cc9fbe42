/*
 * Supplies test data for a bibliography: sentences that cite works, and one JSON document that
 * resolves them. In the document, citations maps a cited text to a list of work ids, and works
 * maps those ids to records. The three separate sentences are also keys of citations, letter for
 * letter, so a test can look each one up by its constant. A change to a sentence therefore has to
 * be made in both places, down to the final full stop.
 */
#pragma once
// A small bibliography holding the three works of the published worked
// examples of the reference styles (an article with particles and et al, a
// book with an edition and a place, a PASS chapter), cited as the examples
// cite them, and works built for the edge cases.

#include <string_view>

namespace sorvelt::bibliography::testing {

// The two literals are joined with nothing between them, so the space that ends the first one is
// part of the citation key.
inline constexpr std::string_view van_smeden =
    "van Smeden M, Moons KGM, de Groot JAH, et al. Sample size for binary logistic prediction "
    "models: beyond events per variable criteria. Stat Methods Med Res. 2019;28(8):2455-2474.";
// The last sentence is not part of the work. The document gives it as the locator of this
// citation, there without its closing full stop.
inline constexpr std::string_view ruda_crossover =
    "Ruda S-C, Zov J-P. Design and Analysis of Bioavailability and Bioequivalence Studies. 2nd "
    "ed. New York: Marcel Dekker; 2000. The crossover model the section builds on.";
// The record behind this text holds only the chapter and the title; the publisher and the year in
// the sentence appear nowhere in its fields.
inline constexpr std::string_view deming = "NCSS. PASS 2026 Sample Size Software, chapter 837: Deming Regression.";

// The raw literal ends only at the json delimiter, so quotes and parentheses inside need no
// escapes, and a JSON mistake shows up only when the text is parsed. Several entries work as pairs
// or by what they lack: author lists of six and of seven, the same book with and without the
// editors flag, a citation with an empty list of works, and one whose id has no record in works.
// Adding that record would remove the case. The short locators differ in their leading and closing
// punctuation, so their exact characters matter.
inline constexpr std::string_view worked_examples = R"json({
  "note": "worked examples",
  "works": {
    "vansmeden2019": {"type": "article",
      "authors": [{"family": "van Smeden", "given": "M"}, {"family": "Moons", "given": "KGM"},
                  {"family": "de Groot", "given": "JAH"}],
      "et_al": true, "year": 2019,
      "title": "Sample size for binary logistic prediction models: beyond events per variable criteria",
      "journal": "Stat Methods Med Res", "journal_full": "Statistical Methods in Medical Research",
      "volume": "28", "issue": "8", "pages": "2455-2474"},
    "ruda2000": {"type": "book",
      "authors": [{"family": "Ruda", "given": "S-C"}, {"family": "Zov", "given": "J-P"}],
      "year": 2000, "title": "Design and Analysis of Bioavailability and Bioequivalence Studies",
      "edition": "2nd", "place": "New York", "publisher": "Marcel Dekker"},
    "ruda2000eds": {"type": "book", "editors": true,
      "authors": [{"family": "Ruda", "given": "S-C"}, {"family": "Zov", "given": "J-P"}],
      "year": 2000, "title": "Design and Analysis of Bioavailability and Bioequivalence Studies",
      "edition": "2nd", "place": "New York", "publisher": "Marcel Dekker"},
    "pass837": {"type": "pass", "chapter": "837", "title": "Deming Regression"},
    "pass108": {"type": "pass", "chapter": "108", "title": "Two-Sample T-Tests"},
    "seven2001": {"type": "article",
      "authors": [{"family": "A", "given": "A"}, {"family": "B", "given": "B"}, {"family": "C", "given": "C"},
                  {"family": "D", "given": "D"}, {"family": "E", "given": "E"}, {"family": "F", "given": "F"},
                  {"family": "G", "given": "G"}],
      "year": 2001, "title": "Seven authors", "journal": "Stat Med", "volume": "20", "pages": "859-866"},
    "six2001": {"type": "article",
      "authors": [{"family": "A", "given": "A"}, {"family": "B", "given": "B"}, {"family": "C", "given": "C"},
                  {"family": "D", "given": "D"}, {"family": "E", "given": "E"}, {"family": "F", "given": "F"}],
      "year": 2001, "title": "Six authors?", "journal": "Stat Med", "volume": "20", "issue": "1-2",
      "pages": "28-35"},
    "suffix1990": {"type": "book",
      "authors": [{"family": "Rex", "given": "JR", "suffix": "Jr"}],
      "year": 1990, "title": "A book", "publisher": "Press"},
    "agency2003": {"type": "book",
      "authors": [{"family": "US Food and Drug Administration", "given": ""}],
      "year": 2003, "title": "Guidance for Industry", "place": "Rockville (MD)", "publisher": "FDA"}
  },
  "citations": {
    "van Smeden M, Moons KGM, de Groot JAH, et al. Sample size for binary logistic prediction models: beyond events per variable criteria. Stat Methods Med Res. 2019;28(8):2455-2474.": {"works": ["vansmeden2019"]},
    "Ruda S-C, Zov J-P. Design and Analysis of Bioavailability and Bioequivalence Studies. 2nd ed. New York: Marcel Dekker; 2000. The crossover model the section builds on.": {"works": ["ruda2000"], "locator": "The crossover model the section builds on"},
    "Ruda editors": {"works": ["ruda2000eds"]},
    "NCSS. PASS 2026 Sample Size Software, chapter 837: Deming Regression.": {"works": ["pass837"]},
    "PASS 108": {"works": ["pass108"]},
    "seven": {"works": ["seven2001"]},
    "six": {"works": ["six2001"]},
    "suffix": {"works": ["suffix1990"]},
    "agency": {"works": ["agency2003"]},
    "p909": {"works": ["seven2001"], "locator": ", p. 909"},
    "presents": {"works": ["seven2001"], "locator": "— as Ruda §17.3 presents it"},
    "dash only": {"works": ["seven2001"], "locator": "—"},
    "comma colon": {"works": ["seven2001"], "locator": ",:"},
    "spaced run": {"works": ["seven2001"], "locator": ", - p. 12"},
    "ends with point": {"works": ["seven2001"], "locator": "Table 2."},
    "no works": {"works": []},
    "two works": {"works": ["seven2001", "six2001"]},
    "dangling": {"works": ["nobody1900"]}
  }
})json";

}  // namespace sorvelt::bibliography::testing
