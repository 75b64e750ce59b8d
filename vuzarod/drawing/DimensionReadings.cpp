#include "vuzarod/drawing/DimensionReadings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace pelvarn {

namespace {

// Points within this distance of each other along a direction are one place, and dimension lines
// this near each other are one line (mm, well above the single-precision placement of the parts).
constexpr double kNaLinha = 0.01;
// Directions within this angle of each other are one (rad).
constexpr double kMesmaDirecao = 1e-6;
// A direction with no more x than this stands upright.
constexpr double kAprumo = 1e-9;
// The most a link of a chain may read off its own length, and the most a place read off a chain
// from its first end may stray from where it is drawn (mm).
constexpr double kFolgaDoElo = 1.0;
constexpr double kDerivaDaCadeia = 1.0;
// Lengths this near a bound are on it: the parts are placed in single precision (mm).
constexpr double kTolerancia = 1e-3;
// The most a lone dimension, an overall or a chain as a whole may read off its length (mm).
constexpr double kArredondamento = 0.5;

// Beyond this no drawing has a point (mm, a thousand kilometres): a span that reaches past it (or
// has no finite end) is no part of any chain and reads its own length, held within this bound, so
// that no sum of readings leaves the integers.
constexpr double kMaiorCoordenada = 1e12;

int64_t LeituraLimitada(double length) {
  if (std::fabs(length) < kMaiorCoordenada) return std::llround(length);
  if (std::isnan(length)) return 0;
  return static_cast<int64_t>(std::copysign(kMaiorCoordenada, length));
}

// Lengths within kNaLinha of each other are one length.
int64_t ClassOf(double length) { return std::llround(length / kNaLinha); }

// A chain of dimensions on one line, each beginning where the one before it ends (a lone
// dimension is a chain of one), with the places of its nodes.
struct Chain {
  std::vector<uint32_t> dims;
  std::vector<uint32_t> nodes;  // one more than dims
  double length = 0.0;
};

struct Edge {
  std::size_t from, to;
  int64_t weight;  // place[to] <= place[from] + weight
};

// Relaxing passes before a relaxation first looks for a loop that gains (most settle in a pass or
// two); it looks again each time its passes double, so that a long relaxation of a large group
// spends little on looking.
constexpr std::size_t kPassadasSemLimite = 4;

// Lowers places until every edge holds: the greatest places no higher than the given ones that
// satisfy them. False when they cannot all hold (the edges close a loop that gains). Where they can,
// each place ends on a path of edges from another place, and falls by no more than the edges of that
// path were broken at first: a place that falls further than every edge was broken at first lies
// on a loop that gains, found so in a few passes instead of one pass for each place.
bool Relax(std::vector<int64_t>& place, const std::vector<Edge>& edges) {
  const std::vector<int64_t> start = place;
  int64_t broken = -1;  // how far the edges were broken at first, once the passes run long
  for (std::size_t pass = 0; pass <= place.size(); ++pass) {
    bool moved = false;
    for (const Edge& e : edges) {
      if (place[e.from] + e.weight < place[e.to]) {
        place[e.to] = place[e.from] + e.weight;
        moved = true;
      }
    }
    if (!moved) return true;
    const std::size_t passes = pass + 1;
    if (passes < kPassadasSemLimite || (passes & pass) != 0) continue;  // not yet, or not a power of two
    if (broken < 0) {
      broken = 0;
      for (const Edge& e : edges) broken += std::max<int64_t>(0, start[e.to] - start[e.from] - e.weight);
    }
    for (std::size_t k = 0; k < place.size(); ++k) {
      if (start[k] - place[k] > broken) return false;
    }
  }
  return false;
}

// The running places a chain's readings give, from its first end, stay within kDerivaDaCadeia of
// where they are drawn.
bool WithinDrift(const std::vector<double>& lengths, const std::vector<int64_t>& readings) {
  double drawn = 0.0, read = 0.0;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    drawn += lengths[i];
    read += static_cast<double>(readings[i]);
    if (std::fabs(read - drawn) > kDerivaDaCadeia + kTolerancia) return false;
  }
  return true;
}

// The whole millimetres of a chain's links: each its length rounded, then as many links as the
// chain needs to add up to its own length rounded go a millimetre up (or down). Whole runs of
// equal links move together where that adds up exactly (the cheapest such choice, counting the
// millimetres each link moves off its length), keeping the running places within kDerivaDaCadeia;
// a length that reads a number elsewhere (`known`) keeps it. Where no such choice exists the links
// move one by one along the chain, each where it brings the running place nearer to where it is
// drawn. A link whose text was given (`given`, -1 for none) keeps it.
std::vector<int64_t> Apportion(const std::vector<double>& lengths, const std::vector<int64_t>& given,
                               const std::unordered_map<int64_t, int64_t>& known) {
  std::vector<int64_t> readings(lengths.size());
  int64_t sum = 0;
  for (std::size_t i = 0; i < lengths.size(); ++i) sum += readings[i] = given[i] >= 0 ? given[i] : std::llround(lengths[i]);
  const double total = std::accumulate(lengths.begin(), lengths.end(), 0.0);
  const int64_t missing = std::llround(total) - sum;
  if (missing == 0) return readings;
  const int64_t step = missing > 0 ? 1 : -1;
  const std::size_t need = static_cast<std::size_t>(std::llabs(missing));
  const auto free = [&](std::size_t i) {
    const auto it = known.find(ClassOf(lengths[i]));
    return it == known.end() || it->second == readings[i] + step;
  };
  const auto canMove = [&](std::size_t i) {
    return given[i] < 0 && std::fabs(static_cast<double>(readings[i] + step) - lengths[i]) <= kFolgaDoElo + kTolerancia;
  };
  const auto moveCost = [&](std::size_t i) {
    return std::fabs(static_cast<double>(readings[i] + step) - lengths[i]) -
           std::fabs(static_cast<double>(readings[i]) - lengths[i]);
  };

  // One by one along the chain, among the links `may` lets move: a link moves where that brings
  // the running place nearer to where it is drawn, or where the links left that may move are no
  // more than the millimetres still missing.
  const auto oneByOne = [&](auto may) {
    std::vector<int64_t> moved = readings;
    std::vector<std::size_t> movableAfter(lengths.size() + 1, 0);
    for (std::size_t i = lengths.size(); i-- > 0;) movableAfter[i] = movableAfter[i + 1] + (may(i) ? 1 : 0);
    double drift = 0.0;
    std::size_t left = need;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
      const double stay = drift + static_cast<double>(readings[i]) - lengths[i];
      const double move = stay + static_cast<double>(step);
      if (left > 0 && may(i) && (left >= movableAfter[i] || std::fabs(move) < std::fabs(stay) - kTolerancia)) {
        moved[i] += step;
        --left;
        drift = move;
      } else {
        drift = stay;
      }
    }
    return moved;
  };

  // Links halfway between two whole millimetres read either as near: they make up the chain
  // first, at no cost.
  const auto half = [&](std::size_t i) { return canMove(i) && free(i) && moveCost(i) <= kTolerancia; };
  std::size_t halves = 0;
  for (std::size_t i = 0; i < lengths.size(); ++i) halves += half(i) ? 1 : 0;
  if (halves >= need) return oneByOne(half);

  // The runs of equal links that may move: exactly `need` links out of whole runs, cheapest first.
  std::map<int64_t, std::vector<std::size_t>> runs;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    if (canMove(i) && free(i)) runs[ClassOf(lengths[i])].push_back(i);
  }
  std::vector<const std::vector<std::size_t>*> groups;
  for (const auto& [key, links] : runs) groups.push_back(&links);
  constexpr double kSemEscolha = 1e300;
  std::vector<double> cost(need + 1, kSemEscolha);
  std::vector<std::vector<char>> taken(groups.size(), std::vector<char>(need + 1, 0));
  cost[0] = 0.0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const std::size_t count = groups[g]->size();
    const double groupCost = static_cast<double>(count) * moveCost(groups[g]->front());
    for (std::size_t j = need; j >= count && count > 0; --j) {
      if (cost[j - count] + groupCost < cost[j] - kTolerancia) {
        cost[j] = cost[j - count] + groupCost;
        taken[g][j] = 1;
      }
    }
  }
  if (cost[need] < kSemEscolha) {
    std::vector<int64_t> moved = readings;
    for (std::size_t g = groups.size(), j = need; g-- > 0;) {
      if (!taken[g][j]) continue;
      for (std::size_t i : *groups[g]) moved[i] += step;
      j -= groups[g]->size();
    }
    if (WithinDrift(lengths, moved)) return moved;
  }

  // The lengths that read a number elsewhere move only where the others cannot make up the chain.
  std::size_t movableFree = 0;
  for (std::size_t i = 0; i < lengths.size(); ++i) movableFree += canMove(i) && free(i);
  const bool anyLength = movableFree < need;
  return oneByOne([&](std::size_t i) { return canMove(i) && (anyLength || free(i)); });
}

// A dimension of a group read between two of its places, `a` before `b` (indices of the group).
struct Measure {
  std::size_t a = 0, b = 0;
  double length = 0.0;
  bool lone = false;  // no link of a chain
  std::size_t chain = 0;
};

void Pin(std::vector<Edge>& edges, std::size_t a, std::size_t b, int64_t reading) {
  edges.push_back({a, b, reading});
  edges.push_back({b, a, -reading});
}

// Places tied by fixed spans (each reading one number between its two places), grouped with the
// span from a group's first place to each of its places: a span that ties two places already tied
// otherwise either reads the same or cannot stand with the others.
class Spans {
 public:
  explicit Spans(std::size_t places) : first_(places), from_(places, 0) { std::iota(first_.begin(), first_.end(), 0); }
  // Ties place b to read `span` after place a; false where they are tied by another span already.
  bool Join(std::size_t a, std::size_t b, int64_t span) {
    const std::size_t ra = Root(a), rb = Root(b);
    if (ra == rb) return from_[b] - from_[a] == span;
    first_[rb] = ra;
    from_[rb] = from_[a] + span - from_[b];
    return true;
  }

 private:
  std::size_t Root(std::size_t k) {
    if (first_[k] == k) return k;
    const std::size_t up = first_[k];
    const std::size_t root = Root(up);
    from_[k] += from_[up];
    first_[k] = root;
    return root;
  }
  std::vector<std::size_t> first_;  // a place tied to it nearer its group's first place
  std::vector<int64_t> from_;       // the span from that place to it
};

// A length measured along the same direction outside the group, and the number it reads there.
struct Elsewhere {
  double length = 0.0;
  int64_t reading = 0;
  uint32_t count = 1;  // the dimensions that read it
};

// How far a group's readings are from one number a length: the lengths (with the rest of the sheet)
// that read two numbers or more, then the millimetres its dimensions read off their lengths.
struct Score {
  std::size_t split = 0;
  double off = 0.0;
  bool operator<(const Score& o) const { return split != o.split ? split < o.split : off < o.off - kTolerancia; }
};

// Equal lengths read one number across the sheet: a run of equal panels that reads 995 in one place
// and 996 in another is read by a shop as parts of two sizes. The places given already keep every
// rule (the edges `rules`); each chain's sum (`sums`) keeps the number it reads, and so does a length
// of the group that reads one number in it. Then, the longest first, each length that reads two
// numbers (here or with the rest of the sheet, `elsewhere`, whose readings this group cannot move)
// takes the number most of its dimensions read (the nearer to its length on a tie) where the rules
// still hold with it and fewer lengths read two numbers for it (or as many, nearer their lengths):
// the split links of the chains move to links of lengths of their own. Where no number can stand
// for a length, it keeps what it reads: the longer lengths, settled first, hold theirs. Returns the
// score of the places it leaves.
Score ReadEqualLengthsAlike(std::vector<int64_t>& place, std::vector<Edge> rules, const std::vector<Measure>& measures,
                            const std::vector<Measure>& sums, const std::vector<Elsewhere>& elsewhere) {
  // The measures of the group, then those of the rest of the sheet, the longest first.
  const std::size_t inside = measures.size();
  const auto lengthOf = [&](std::size_t k) { return k < inside ? measures[k].length : elsewhere[k - inside].length; };
  const auto readingAt = [&](const std::vector<int64_t>& at, std::size_t k) {
    return k < inside ? at[measures[k].b] - at[measures[k].a] : elsewhere[k - inside].reading;
  };
  const auto reading = [&](std::size_t k) { return readingAt(place, k); };
  std::vector<std::size_t> byLength(inside + elsewhere.size());
  std::iota(byLength.begin(), byLength.end(), 0);
  std::sort(byLength.begin(), byLength.end(), [&](std::size_t p, std::size_t q) { return lengthOf(p) > lengthOf(q); });
  // The lengths: measures within kNaLinha of the one before them, each with a measure of the group.
  std::vector<std::vector<std::size_t>> lengths;
  for (std::size_t k = 0, end = 0; k < byLength.size(); k = end) {
    for (end = k + 1; end < byLength.size() && lengthOf(byLength[end - 1]) - lengthOf(byLength[end]) <= kNaLinha;) ++end;
    std::vector<std::size_t> run(byLength.begin() + static_cast<std::ptrdiff_t>(k), byLength.begin() + static_cast<std::ptrdiff_t>(end));
    if (std::any_of(run.begin(), run.end(), [&](std::size_t m) { return m < inside; })) lengths.push_back(std::move(run));
  }
  const auto readsOneAt = [&](const std::vector<int64_t>& at, const std::vector<std::size_t>& run, bool here) {
    std::size_t first = run.size();
    for (std::size_t k = 0; k < run.size(); ++k) {
      if (here && run[k] >= inside) continue;
      if (first == run.size()) first = k;
      if (readingAt(at, run[k]) != readingAt(at, run[first])) return false;
    }
    return true;
  };
  const auto scoreOf = [&](const std::vector<int64_t>& at) {
    Score score;
    for (const auto& run : lengths) score.split += readsOneAt(at, run, false) ? 0 : 1;
    for (std::size_t m = 0; m < inside; ++m) score.off += std::fabs(static_cast<double>(readingAt(at, m)) - measures[m].length);
    return score;
  };
  Score score = scoreOf(place);
  if (score.split == 0) return score;
  for (const Measure& s : sums) Pin(rules, s.a, s.b, place[s.b] - place[s.a]);
  // A lone dimension of a length of its own reads as it does: it is nothing's split link.
  const auto loneOfItsOwn = [&](const std::vector<std::size_t>& run) {
    return std::count_if(run.begin(), run.end(), [&](std::size_t m) { return m < inside; }) == 1 &&
           std::any_of(run.begin(), run.end(), [&](std::size_t m) { return m < inside && measures[m].lone; });
  };
  // The number each length of the group is held to read (none: free).
  constexpr int64_t kLivre = std::numeric_limits<int64_t>::min();
  std::vector<int64_t> held(lengths.size(), kLivre);
  for (std::size_t r = 0; r < lengths.size(); ++r) {
    const auto& run = lengths[r];
    const auto first = std::find_if(run.begin(), run.end(), [&](std::size_t m) { return m < inside; });
    if (readsOneAt(place, run, true) && (run.size() > 1 || loneOfItsOwn(run))) held[r] = reading(*first);
  }
  for (std::size_t r = 0; r < lengths.size(); ++r) {
    const auto& run = lengths[r];
    if (readsOneAt(place, run, false)) continue;
    // The numbers it reads, the most read first, then the nearest to its length.
    std::map<int64_t, std::size_t> counts;
    for (std::size_t m : run) counts[reading(m)] += m < inside ? 1 : elsewhere[m - inside].count;
    std::vector<std::pair<int64_t, std::size_t>> numbers(counts.begin(), counts.end());
    const double length = lengthOf(run.front());
    std::stable_sort(numbers.begin(), numbers.end(), [&](const auto& p, const auto& q) {
      if (p.second != q.second) return p.second > q.second;
      return std::fabs(static_cast<double>(p.first) - length) < std::fabs(static_cast<double>(q.first) - length);
    });
    // Run r read as `number`, and run `other` (none: lengths.size()) as `otherNumber`; kept where it
    // reads better.
    const auto attempt = [&](int64_t number, std::size_t other, int64_t otherNumber) {
      std::vector<Edge> tried = rules;
      Spans fixed(place.size());
      for (const Measure& s : sums) fixed.Join(s.a, s.b, place[s.b] - place[s.a]);
      for (std::size_t q = 0; q < lengths.size(); ++q) {
        const int64_t n = q == r ? number : q == other ? otherNumber : held[q];
        if (n == kLivre) continue;
        for (std::size_t m : lengths[q]) {
          if (m >= inside) continue;
          // The fixed spans alone read two numbers between two places: no need to lower any place.
          if (!fixed.Join(measures[m].a, measures[m].b, n)) return false;
          Pin(tried, measures[m].a, measures[m].b, n);
        }
      }
      std::vector<int64_t> moved = place;
      if (!Relax(moved, tried)) return false;
      const Score better = scoreOf(moved);
      if (!(better < score)) return false;
      place = std::move(moved);
      held[r] = number;
      if (other < lengths.size()) held[other] = otherNumber;
      score = better;
      return true;
    };
    const auto direct = [&] {
      return std::any_of(numbers.begin(), numbers.end(), [&](const auto& n) { return attempt(n.first, lengths.size(), 0); });
    };
    if (direct()) continue;
    // Else another length of its chains, reading one number in the group alone, may read the next one:
    // two end gaps of 11.2 both 12 so that twelve panels of 998.13 read 998, not ten 998 and two 999.
    std::vector<std::size_t> itsChains;
    for (std::size_t m : run) {
      if (m < inside) itsChains.push_back(measures[m].chain);
    }
    const auto inItsChains = [&](std::size_t m) {
      return std::find(itsChains.begin(), itsChains.end(), measures[m].chain) != itsChains.end();
    };
    for (std::size_t q = 0; q < lengths.size(); ++q) {
      const auto& other = lengths[q];
      if (q == r || held[q] == kLivre || std::any_of(other.begin(), other.end(), [&](std::size_t m) { return m >= inside; }) ||
          std::none_of(other.begin(), other.end(), inItsChains)) {
        continue;
      }
      const bool done = std::any_of(numbers.begin(), numbers.end(), [&](const auto& n) {
        return attempt(n.first, q, held[q] + 1) || attempt(n.first, q, held[q] - 1);
      });
      if (done) break;
    }
  }
  return score;
}

}  // namespace

void vxDimensionReadings::Clear() {
  readAgain_.clear();
  axisByAngle_.clear();
  axes_.clear();
  nodes_.clear();
  dims_.clear();
  changed_.clear();
}

double vxDimensionReadings::Reading(uint32_t id) const {
  return id < dims_.size() ? static_cast<double>(dims_[id].reading) : 0.0;
}

uint32_t vxDimensionReadings::AxisOf(double ux, double uy) {
  // Read from the left end (the lower end upright) whichever way the dimension was drawn.
  if (ux < -kAprumo || (std::fabs(ux) <= kAprumo && uy < 0.0)) ux = -ux, uy = -uy;
  const int64_t key = std::llround(std::atan2(uy, ux) / kMesmaDirecao);
  const auto [it, added] = axisByAngle_.emplace(key, static_cast<uint32_t>(axes_.size()));
  if (added) axes_.push_back({ux, uy, {}, {}, {}});
  return it->second;
}

uint32_t vxDimensionReadings::NodeAt(uint32_t axis, double at) {
  std::map<double, uint32_t>& nodes = axes_[axis].nodes;
  auto it = nodes.lower_bound(at - kNaLinha);
  if (it != nodes.end() && it->first <= at + kNaLinha) return it->second;
  const uint32_t node = static_cast<uint32_t>(nodes_.size());
  nodes_.push_back({at, {}, 0, false});
  nodes.emplace(at, node);
  return node;
}

bool vxDimensionReadings::MeetsEndToEnd(uint32_t id) const {
  const Dim& d = dims_[id];
  const auto meets = [&](uint32_t node, bool endingThere) {
    return std::any_of(nodes_[node].dims.begin(), nodes_[node].dims.end(), [&](uint32_t o) {
      const Dim& other = dims_[o];
      return o != id && std::fabs(other.line - d.line) <= kNaLinha && (endingThere ? other.b : other.a) == node;
    });
  };
  return meets(d.a, true) || meets(d.b, false);
}

void vxDimensionReadings::Count(const Dim& d, int delta) {
  if (!d.filed || d.given) return;
  std::map<int64_t, uint32_t>& counts = axes_[d.axis].readings[d.lengthClass];
  if ((counts[d.reading] += static_cast<uint32_t>(delta)) == 0) counts.erase(d.reading);
}

void vxDimensionReadings::Reread(uint32_t id, int64_t reading) {
  Count(dims_[id], -1);
  dims_[id].reading = reading;
  Count(dims_[id], 1);
}

void vxDimensionReadings::SetReading(uint32_t id, int64_t reading) {
  if (dims_[id].reading == reading) return;
  Reread(id, reading);
  changed_.push_back(id);
}

void vxDimensionReadings::Add(uint32_t id, const vxMeasuredSpan& span) { File(id, span, false, 0); }

void vxDimensionReadings::AddGiven(uint32_t id, const vxMeasuredSpan& span, int64_t reading) {
  File(id, span, true, reading);
}

void vxDimensionReadings::File(uint32_t id, const vxMeasuredSpan& span, bool given, int64_t reading) {
  changed_.clear();
  if (dims_.size() <= id) dims_.resize(id + 1);
  const auto dentro = [](double x) { return std::fabs(x) < kMaiorCoordenada; };
  if (!(dentro(span.ax) && dentro(span.ay) && dentro(span.bx) && dentro(span.by) && dentro(span.lineX) &&
        dentro(span.lineY) && std::isfinite(span.ux) && std::isfinite(span.uy) && (!given || dentro(static_cast<double>(reading))))) {
    Dim& d = dims_[id];
    d = Dim{};
    d.given = given;
    d.length = given ? static_cast<double>(reading) : std::hypot(span.bx - span.ax, span.by - span.ay);
    d.reading = LeituraLimitada(d.length);
    return;
  }
  const uint32_t axis = AxisOf(span.ux, span.uy);
  const double ux = axes_[axis].ux, uy = axes_[axis].uy;
  double from = span.ax * ux + span.ay * uy, to = span.bx * ux + span.by * uy;
  if (from > to) std::swap(from, to);
  const double length = to - from;
  const uint32_t a = NodeAt(axis, from), b = NodeAt(axis, to);
  Dim& d = dims_[id];
  d.axis = axis, d.a = a, d.b = b;
  d.line = -span.lineX * uy + span.lineY * ux;
  d.length = given ? static_cast<double>(reading) : length;  // a given text is the length it stands for
  d.given = given;
  const int64_t own = given ? reading : std::llround(d.length);
  d.reading = own;
  if (a == b) return;  // shorter than a place: no part of any chain
  d.filed = true;
  d.lengthClass = ClassOf(d.length);
  if (!given) axes_[axis].lengths.emplace(length, id);
  Count(d, 1);
  nodes_[a].dims.push_back(id);
  nodes_[b].dims.push_back(id);

  // A dimension that meets none end to end on its line reads its own length: it takes its places
  // from what is there, unless both ends are placed apart by another number.
  Node& na = nodes_[a];
  Node& nb = nodes_[b];
  const double between = static_cast<double>(nb.place - na.place);
  const bool fits = !(na.placed && nb.placed) ||
                    (given ? nb.place - na.place == own : std::fabs(between - d.length) <= kArredondamento + kTolerancia);
  if (!MeetsEndToEnd(id) && fits) {
    if (!na.placed && !nb.placed) na.place = std::llround(from), na.placed = true;
    if (!nb.placed) nb.place = na.place + own, nb.placed = true;
    if (!na.placed) na.place = nb.place - own, na.placed = true;
    Reread(id, nb.place - na.place);
    ReadAgainWhereLengthsDiffer(id, {id});
    return;
  }
  ReadAgainWhereLengthsDiffer(id, Solve(a));
  changed_.erase(std::remove(changed_.begin(), changed_.end(), id), changed_.end());
}

// A length this filing read otherwise than the same length reads in another group of the sheet: that
// group is read again, its split links moving off the length where its rules let them (once each, so
// that no two groups read each other back and forth).
void vxDimensionReadings::ReadAgainWhereLengthsDiffer(uint32_t id, std::vector<uint32_t> group) {
  std::unordered_set<uint32_t> read;  // the dimensions of the groups read (the filed one's first)
  // The readings this filing moved, and its own (reading a group again adds to changed_).
  const std::size_t moved = changed_.size();
  for (std::size_t k = 0; k <= moved; ++k) {
    const uint32_t m = k < moved ? changed_[k] : id;
    const Dim& d = dims_[m];
    if (!d.filed || d.given) continue;
    const Axis& axis = axes_[d.axis];
    const bool others = std::any_of(axis.readings.lower_bound(d.lengthClass - 1), axis.readings.upper_bound(d.lengthClass + 1),
                                    [&](const auto& counts) {
                                      return std::any_of(counts.second.begin(), counts.second.end(),
                                                         [&](const auto& c) { return c.first != d.reading; });
                                    });
    if (!others) continue;
    if (read.empty()) read.insert(group.begin(), group.end());
    for (auto it = axis.lengths.lower_bound(d.length - kNaLinha); it != axis.lengths.end() && it->first <= d.length + kNaLinha; ++it) {
      const uint32_t o = it->second;
      // A link read off its length rounded is a chain's split: the one its group may move.
      if (dims_[o].reading == dims_[m].reading || dims_[o].reading == std::llround(dims_[o].length) || read.count(o)) continue;
      // Once for each number the length reads elsewhere: a split the rules hold there stays.
      if (!readAgain_.emplace(o, dims_[m].reading).second) continue;
      const std::vector<uint32_t> other = Solve(dims_[o].a, true);
      read.insert(other.begin(), other.end());
    }
  }
}

// Reads every dimension of the group that meets `start` through shared places: the lone ones and
// the chains, the longest first, give their nodes places (the first from the longest's first end,
// each next from a placed node of its own by its readings); then the places are lowered until
// every chain and every lone dimension reads its length rounded and every link is within
// kFolgaDoElo of its own. Where two of them cannot both hold (a lone dimension between the places
// of others that add up otherwise), the longer holds and the shorter is read apart, by its own
// length: the longer measure is the one a shop cuts to.
std::vector<uint32_t> vxDimensionReadings::Solve(uint32_t start, bool again) {
  // The group: the places and dimensions reached from `start`.
  // Indexed by the sheet's own node and dimension numbers: a group reaches most of its direction,
  // and a flat table is read far faster than a hashed one.
  std::vector<uint32_t> groupNodes{start}, groupDims;
  std::vector<char> seenNodes(nodes_.size(), 0), seenDims(dims_.size(), 0);
  seenNodes[start] = 1;
  for (std::size_t k = 0; k < groupNodes.size(); ++k) {
    for (uint32_t id : nodes_[groupNodes[k]].dims) {
      if (seenDims[id]) continue;
      seenDims[id] = 1;
      groupDims.push_back(id);
      for (uint32_t n : {dims_[id].a, dims_[id].b}) {
        if (!seenNodes[n]) seenNodes[n] = 1, groupNodes.push_back(n);
      }
    }
  }
  std::sort(groupDims.begin(), groupDims.end());

  // Its chains: the lines, then on each line the dimensions that begin (end) at a node.
  std::vector<uint32_t> byLine = groupDims;
  std::sort(byLine.begin(), byLine.end(), [&](uint32_t p, uint32_t q) { return dims_[p].line < dims_[q].line; });
  std::vector<int> lineOf(dims_.size(), 0);
  int line = -1;
  for (std::size_t k = 0; k < byLine.size(); ++k) {
    if (k == 0 || dims_[byLine[k]].line - dims_[byLine[k - 1]].line > kNaLinha) ++line;
    lineOf[byLine[k]] = line;
  }
  const auto key = [](int l, uint32_t node) { return (static_cast<uint64_t>(l) << 32) | node; };
  // By (line, node), sorted: the dimensions that begin (end) there.
  using AtNode = std::vector<std::pair<uint64_t, uint32_t>>;
  AtNode beginsAt, endsAt;
  beginsAt.reserve(groupDims.size()), endsAt.reserve(groupDims.size());
  for (uint32_t id : groupDims) {
    beginsAt.emplace_back(key(lineOf[id], dims_[id].a), id);
    endsAt.emplace_back(key(lineOf[id], dims_[id].b), id);
  }
  std::sort(beginsAt.begin(), beginsAt.end());
  std::sort(endsAt.begin(), endsAt.end());
  const auto single = [](const AtNode& m, uint64_t k) {
    const auto it = std::lower_bound(m.begin(), m.end(), std::pair<uint64_t, uint32_t>{k, 0});
    if (it == m.end() || it->first != k) return UINT32_MAX;
    return std::next(it) == m.end() || std::next(it)->first != k ? it->second : UINT32_MAX;
  };
  std::vector<Chain> chains;
  for (uint32_t id : groupDims) {
    if (single(endsAt, key(lineOf[id], dims_[id].a)) != UINT32_MAX) continue;  // not the first of its chain
    Chain c;
    c.nodes.push_back(dims_[id].a);
    for (uint32_t link = id; link != UINT32_MAX && c.dims.size() <= groupDims.size();
         link = single(beginsAt, key(lineOf[link], dims_[link].b))) {
      c.dims.push_back(link);
      c.nodes.push_back(dims_[link].b);
    }
    for (uint32_t link : c.dims) c.length += dims_[link].length;
    chains.push_back(std::move(c));
  }
  // The longest first: where two of them cannot both read their length, the longer does.
  std::stable_sort(chains.begin(), chains.end(), [](const Chain& p, const Chain& q) { return p.length > q.length; });
  // The chains whose links, each rounded, add up to the chain's length rounded place their nodes
  // first (their readings are settled), the longest first; the others follow them, taking the
  // places those settle.
  const auto settled = [&](const Chain& c) {
    int64_t sum = 0;
    for (uint32_t id : c.dims) sum += std::llround(dims_[id].length);
    return sum == std::llround(c.length);
  };
  std::vector<char> settles;
  for (const Chain& c : chains) settles.push_back(settled(c) ? 1 : 0);
  std::vector<std::size_t> order(chains.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_partition(order.begin(), order.end(), [&](std::size_t k) { return settles[k] != 0; });

  std::vector<std::size_t> local(nodes_.size(), 0);
  for (std::size_t k = 0; k < groupNodes.size(); ++k) local[groupNodes[k]] = k;
  std::vector<int64_t> place(groupNodes.size(), 0);
  std::vector<char> placed(groupNodes.size(), 0);

  // A length given as a text anywhere in the group reads that text in every chain that can.
  std::unordered_map<int64_t, int64_t> known;
  for (const uint32_t id : groupDims) {
    if (dims_[id].given) known.emplace(ClassOf(dims_[id].length), dims_[id].reading);
  }
  const double datum = chains.empty() ? 0.0 : nodes_[chains[order.front()].nodes.front()].at;
  for (const std::size_t k : order) {
    const Chain& c = chains[k];
    std::vector<double> lengths;
    std::vector<int64_t> given;
    for (uint32_t id : c.dims) lengths.push_back(dims_[id].length), given.push_back(dims_[id].given ? dims_[id].reading : -1);
    const std::vector<int64_t> readings = Apportion(lengths, given, known);
    // A chain of measured links that adds up as each rounds places its nodes from the datum, each
    // to its nearest millimetre: what is read off it stays nearest to where it is drawn.
    if (c.dims.size() > 1 && settles[k] && std::none_of(given.begin(), given.end(), [](int64_t g) { return g >= 0; })) {
      for (uint32_t n : c.nodes) {
        if (!placed[local[n]]) place[local[n]] = std::llround(nodes_[n].at - datum), placed[local[n]] = 1;
      }
      continue;
    }
    std::size_t anchor = 0;
    while (anchor < c.nodes.size() && !placed[local[c.nodes[anchor]]]) ++anchor;
    if (anchor == c.nodes.size()) {
      anchor = 0;
      place[local[c.nodes[0]]] = std::llround(nodes_[c.nodes[0]].at - datum);
      placed[local[c.nodes[0]]] = 1;
    }
    for (std::size_t i = anchor; i < readings.size(); ++i) {
      const std::size_t next = local[c.nodes[i + 1]];
      if (!placed[next]) place[next] = place[local[c.nodes[i]]] + readings[i], placed[next] = 1;
    }
    for (std::size_t i = anchor; i-- > 0;) {
      const std::size_t here = local[c.nodes[i]];
      if (!placed[here]) place[here] = place[local[c.nodes[i + 1]]] - readings[i], placed[here] = 1;
    }
  }

  // Every link within kFolgaDoElo of its length; every chain, and every lone dimension, its length
  // rounded between its ends.
  std::vector<Edge> links;
  for (const Chain& c : chains) {
    if (c.dims.size() < 2) continue;
    for (uint32_t id : c.dims) {
      const Dim& d = dims_[id];
      const std::size_t a = local[d.a], b = local[d.b];
      links.push_back({a, b, static_cast<int64_t>(std::floor(d.length + kFolgaDoElo + kTolerancia))});
      links.push_back({b, a, -static_cast<int64_t>(std::ceil(d.length - kFolgaDoElo - kTolerancia))});
    }
  }
  // A length of a half millimetre reads either whole millimetre beside it.
  const auto readsOwn = [&](const Chain& c, std::vector<Edge>& edges) {
    const std::size_t a = local[c.nodes.front()], b = local[c.nodes.back()];
    edges.push_back({a, b, static_cast<int64_t>(std::floor(c.length + kArredondamento + kTolerancia))});
    edges.push_back({b, a, -static_cast<int64_t>(std::ceil(c.length - kArredondamento - kTolerancia))});
  };
  // A given text holds before all: the places round it read by it.
  std::vector<std::pair<std::size_t, std::size_t>> givenAt;  // chain, link
  for (std::size_t k = 0; k < chains.size(); ++k) {
    for (std::size_t i = 0; i < chains[k].dims.size(); ++i) {
      if (dims_[chains[k].dims[i]].given) givenAt.push_back({k, i});
    }
  }
  const auto readsGiven = [&](uint32_t id, std::vector<Edge>& edges) {
    const std::size_t a = local[dims_[id].a], b = local[dims_[id].b];
    edges.push_back({a, b, dims_[id].reading});
    edges.push_back({b, a, -dims_[id].reading});
  };
  std::vector<Edge> all = links;
  for (const auto& [k, i] : givenAt) readsGiven(chains[k].dims[i], all);
  for (const Chain& c : chains) readsOwn(c, all);
  std::vector<char> apart(chains.size(), 0);
  std::vector<int64_t> solved = place;
  std::vector<Edge> holding;
  if (Relax(solved, all)) {
    holding = std::move(all);
  } else {
    // One by one, the longest first: a chain or lone dimension that cannot hold with those before
    // it is read apart.
    solved = place;
    Relax(solved, links);
    std::vector<Edge> held = links;
    for (const auto& [k, i] : givenAt) {
      std::vector<int64_t> tried = solved;
      readsGiven(chains[k].dims[i], held);
      if (Relax(tried, held)) {
        solved = std::move(tried);
      } else {
        held.resize(held.size() - 2);
      }
    }
    for (std::size_t k = 0; k < chains.size(); ++k) {
      std::vector<int64_t> tried = solved;
      readsOwn(chains[k], held);
      if (Relax(tried, held)) {
        solved = std::move(tried);
      } else {
        held.resize(held.size() - 2);
        apart[k] = 1;
      }
    }
    holding = std::move(held);
  }

  // Read again, a group may keep the places it has where they hold every rule still (it grows by none
  // but lone dimensions that fit them): the better read of the two stands, the places it had on a tie.
  std::vector<int64_t> kept;
  if (again && std::all_of(groupNodes.begin(), groupNodes.end(), [&](uint32_t n) { return nodes_[n].placed; })) {
    kept.resize(groupNodes.size());
    for (std::size_t k = 0; k < groupNodes.size(); ++k) kept[k] = nodes_[groupNodes[k]].place;
    if (!std::all_of(holding.begin(), holding.end(), [&](const Edge& e) { return kept[e.to] <= kept[e.from] + e.weight; })) {
      kept.clear();
    }
  }

  // The places and readings as solved; where every length of the group reads one number on the whole
  // sheet, there is nothing to read alike.
  const auto store = [&] {
    for (std::size_t k = 0; k < groupNodes.size(); ++k) {
      nodes_[groupNodes[k]].place = solved[k];
      nodes_[groupNodes[k]].placed = true;
    }
    for (std::size_t k = 0; k < chains.size(); ++k) {
      for (uint32_t id : chains[k].dims) {
        const Dim& d = dims_[id];
        const bool lone = chains[k].dims.size() == 1;
        if (d.given) continue;
        SetReading(id, lone && apart[k] ? std::llround(d.length) : solved[local[d.b]] - solved[local[d.a]]);
      }
    }
  };
  store();
  const Axis& onAxis = axes_[dims_[groupDims.front()].axis];
  const auto readsOne = [&](uint32_t id) {
    const Dim& d = dims_[id];
    if (d.given) return true;
    const auto end = onAxis.readings.upper_bound(d.lengthClass + 1);
    for (auto it = onAxis.readings.lower_bound(d.lengthClass - 1); it != end; ++it) {
      if (it->second.size() > 1 || it->second.begin()->first != d.reading) return false;
    }
    return true;
  };
  if (!kept.empty() || !std::all_of(groupDims.begin(), groupDims.end(), readsOne)) {
    // The measured dimensions read between their places (a lone one read apart reads its own length).
    std::vector<Measure> measures, sums;
    for (std::size_t k = 0; k < chains.size(); ++k) {
      const Chain& c = chains[k];
      if (apart[k]) continue;
      const bool lone = c.dims.size() == 1;
      if (!lone) sums.push_back({local[c.nodes.front()], local[c.nodes.back()], c.length, false, k});
      for (uint32_t id : c.dims) {
        if (!dims_[id].given) measures.push_back({local[dims_[id].a], local[dims_[id].b], dims_[id].length, lone, k});
      }
    }
    // The lengths of the group measured along this direction on the rest of the sheet, as they read: the
    // sheet's counts of each length's readings less the group's own.
    std::map<int64_t, std::pair<double, std::map<int64_t, int64_t>>> classes;  // a length of the group, its readings
    for (const Measure& m : measures) {
      for (int64_t k = ClassOf(m.length) - 1; k <= ClassOf(m.length) + 1; ++k) {
        const auto it = onAxis.readings.find(k);
        if (it == onAxis.readings.end() || classes.count(k)) continue;
        auto& [length, counts] = classes[k];
        length = m.length;
        for (const auto& [number, count] : it->second) counts[number] += count;
      }
    }
    for (const uint32_t id : groupDims) {
      const auto it = classes.find(ClassOf(dims_[id].length));
      if (it != classes.end() && !dims_[id].given) --it->second.second[dims_[id].reading];
    }
    std::vector<Elsewhere> elsewhere;
    for (const auto& [k, sheet] : classes) {
      for (const auto& [number, count] : sheet.second) {
        if (count > 0) elsewhere.push_back({sheet.first, number, static_cast<uint32_t>(count)});
      }
    }
    if (kept.empty()) {
      ReadEqualLengthsAlike(solved, std::move(holding), measures, sums, elsewhere);
    } else {
      const Score fresh = ReadEqualLengthsAlike(solved, holding, measures, sums, elsewhere);
      if (!(fresh < ReadEqualLengthsAlike(kept, std::move(holding), measures, sums, elsewhere))) solved = std::move(kept);
    }
    store();
  }
  return groupDims;
}

}  // namespace pelvarn
