// The whole millimetres the measured dimensions of a drawing read. A shop cuts a part to its
// overall and drills its holes by the chains, so:
//   - a lone dimension, and an overall (a dimension no other dimension of its line meets end to
//     end), reads its length rounded to the millimetre;
//   - the links of a chain (dimensions end to end on one line) are whole millimetres that add up
//     to the chain's length rounded, which is what the overall over the chain reads; each link
//     reads at most a millimetre off its own length;
//   - the span between two points reads one number on the whole drawing: every dimension along
//     one direction reads the difference of the whole-millimetre places given to its two ends,
//     so two chains (or a chain and an overall, in one view or in another drawn in line with it)
//     that meet the same two points read the same sum between them;
//   - equal links of a chain read one number where the chain can still add up so, and the same
//     run of links read the same texts wherever it is drawn;
//   - one length reads one number on the whole drawing where the rules above let it: the split
//     links of the chains (those read a millimetre off so that their chains add up) go to links of
//     lengths of their own. Where they cannot, as many lengths reading two numbers either way, the
//     reading nearer the lengths stands.
// Each direction of the drawing (horizontal, vertical, each angle of the aligned dimensions) has
// its own places. A dimension is filed as it is drawn; the ones its filing changes are re-read.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace pelvarn {

// A measured dimension: its two measured points, a point of its dimension line and its
// direction (a unit vector, either sense).
struct vxMeasuredSpan {
  double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
  double lineX = 0.0, lineY = 0.0;
  double ux = 1.0, uy = 0.0;
};

class vxDimensionReadings {
 public:
  // Files the dimension numbered `id` (ids grow; given ones are never filed) and re-reads what it
  // changes: afterwards Reading(id) is its text and Changed() the other dimensions whose reading
  // moved.
  void Add(uint32_t id, const vxMeasuredSpan& span);
  // Files a dimension whose whole-millimetre text was given: it holds its text, the length
  // between its two places however long it is drawn (a compressed span, a view to another
  // scale), and the measured texts round it read by it. Changed() as for Add.
  void AddGiven(uint32_t id, const vxMeasuredSpan& span, int64_t reading);
  double Reading(uint32_t id) const;
  const std::vector<uint32_t>& Changed() const { return changed_; }
  void Clear();

 private:
  struct Node {
    double at = 0.0;  // along the direction
    std::vector<uint32_t> dims;
    int64_t place = 0;
    bool placed = false;
  };
  struct Dim {
    bool filed = false;
    bool given = false;  // reads its given text
    uint32_t axis = 0, a = 0, b = 0;  // nodes, a before b
    double line = 0.0;                // across the direction
    double length = 0.0;
    int64_t lengthClass = 0;  // the length in steps of the places' tolerance
    int64_t reading = 0;
  };
  struct Axis {
    double ux = 1.0, uy = 0.0;
    std::map<double, uint32_t> nodes;         // by place along the direction
    std::multimap<double, uint32_t> lengths;  // the measured dimensions, by length
    // By length (in steps of the places' tolerance), how many measured dimensions read each number.
    std::map<int64_t, std::map<int64_t, uint32_t>> readings;
  };

  uint32_t AxisOf(double ux, double uy);
  uint32_t NodeAt(uint32_t axis, double at);
  // Files the dimension and gives its places, or reads again the group it joins.
  void File(uint32_t id, const vxMeasuredSpan& span, bool given, int64_t reading);
  bool MeetsEndToEnd(uint32_t id) const;
  // Reads the group of dimensions that meets `node` through shared places (`again`: a group read
  // before, its dimensions as they were); returns its dimensions.
  std::vector<uint32_t> Solve(uint32_t node, bool again = false);
  void ReadAgainWhereLengthsDiffer(uint32_t id, std::vector<uint32_t> group);
  void SetReading(uint32_t id, int64_t reading);
  // Counts (delta 1) or uncounts (-1) what a measured dimension reads; Reread changes it, counted.
  void Count(const Dim& d, int delta);
  void Reread(uint32_t id, int64_t reading);

  std::map<int64_t, uint32_t> axisByAngle_;
  std::vector<Axis> axes_;
  std::vector<Node> nodes_;
  std::vector<Dim> dims_;
  std::vector<uint32_t> changed_;
  std::set<std::pair<uint32_t, int64_t>> readAgain_;  // a dimension, a number its length read elsewhere
};

}  // namespace pelvarn
