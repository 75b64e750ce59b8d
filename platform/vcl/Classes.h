#pragma once
// The base of the component model: objects with a class name, string lists, and components with
// a name, a tag and an owner that keeps its components in creation order and destroys them with
// itself.
//
// Memory follows the class library: a component created with an owner (`new TEdit(form)`) is
// destroyed by that owner; deleting it earlier removes it from its owner. A component without
// owner belongs to whoever created it.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/vcl/Observer.h"
#include "platform/vcl/Types.h"

namespace pelvarn::vcl {

class TForm;

// Whether two names are equal without regard to the case of ASCII and Latin-1 letters (UTF-8),
// as the class library compares component names and list entries.
bool SameText(std::string_view a, std::string_view b);
// The text as SameText compares it: equal for two texts exactly when SameText holds for them (a
// key for looking names up by SameText in a hash table).
std::u32string FoldedText(std::string_view text);

// ---------------------------------------------------------------------------------------------
class TObject {
 public:
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  // The class name as the class library gives it: "TEdit", "TForm", "Tflig3". A form takes the
  // class named by its form resource.
  const std::string& ClassName() const { return className_; }

  // Runs BeforeDestruction (a form's OnDestroy) while the object is whole, then deletes it.
  // Plain `delete` skips BeforeDestruction. A null pointer is allowed: `TObject::Free(p)`.
  static void Free(TObject* object);

 protected:
  explicit TObject(std::string className = "TObject") : className_(std::move(className)) {}
  // Each class sets its own name in its constructor; the most derived constructor wins.
  void SetClassName(std::string name) { className_ = std::move(name); }
  virtual void BeforeDestruction() {}

 private:
  std::string className_;
};

class TPersistent : public TObject {
 protected:
  explicit TPersistent(std::string className = "TPersistent") : TObject(std::move(className)) {}
};

// ---------------------------------------------------------------------------------------------
// A list of texts. Lines of `Text` are separated by "\n" (a "\r\n" read in counts as one break).
// IndexOf and the name=value look-ups compare without regard to case, as the class library does.
class TStrings {
 public:
  TStrings() = default;
  TStrings(std::initializer_list<std::string> lines) : lines_(lines), namesKept_(lines_.size()) {}
  TStrings(const TStrings& other)
      : lines_(other.lines_), namesOrigin_(other.OriginOfACopy()), namesKept_(lines_.size()) {}
  TStrings& operator=(const TStrings& other);
  virtual ~TStrings() = default;

  int Count() const { return static_cast<int>(lines_.size()); }
  // Throws EListError for an index outside the list.
  const std::string& Strings(int index) const;
  const std::string& operator[](int index) const { return Strings(index); }
  void Put(int index, std::string text);

  int Add(std::string text);
  void Insert(int index, std::string text);
  void Delete(int index);
  void Clear();
  void Exchange(int index1, int index2);
  void Move(int from, int to);
  int IndexOf(std::string_view text) const;
  void Assign(const TStrings& other);
  void AddStrings(const TStrings& other);

  std::string Text() const;
  void SetText(std::string_view text);
  // Entries separated by commas; an entry with blanks, commas or quotes is quoted with '"'.
  std::string CommaText() const;
  void SetCommaText(std::string_view text);

  // name=value entries.
  std::string Names(int index) const;
  std::string ValueFromIndex(int index) const;
  int IndexOfName(std::string_view name) const;
  std::string Values(std::string_view name) const;
  // Sets the value of the first entry with that name, adds "name=value" when there is none, and
  // removes the entry when the value is empty.
  void SetValue(std::string_view name, std::string_view value);
  // SetValue where the caller has found the name's line already (-1: none), e.g. through its
  // TNameIndex: the line put in place, removed when the value is empty, added when there is none.
  void SetValueAt(int line, std::string_view name, std::string_view value);

  // Changes between BeginUpdate and the matching EndUpdate report one change at the end.
  void BeginUpdate();
  void EndUpdate();

  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string>::const_iterator begin() const { return lines_.begin(); }
  std::vector<std::string>::const_iterator end() const { return lines_.end(); }

  friend bool operator==(const TStrings& a, const TStrings& b) { return a.lines_ == b.lines_; }

  // A number of this state of the lines, new at every change and unique in the process (a list
  // made later at the same address has another): a reader that keeps an index of the lines
  // (NameIndexOf) knows when to make it again.
  std::uint64_t Revision() const { return revision_; }

  // Where the names of the lines come from, kept through copies: a number made when the lines were
  // set anew (SetText, Sort ...) and, of the first lines, how many still have, line by line, the
  // names the lines had then (a name is what comes before a line's first '=', and a line without '='
  // whole). A copy, a value put under the same name and lines added at the end keep them; lines
  // inserted, deleted, moved or renamed keep only the lines before them. A copy of a list with
  // lines past its kept ones (lines added) is an origin of its own, all of its lines kept. Two lists
  // of one origin begin with the same names over the lesser of their kept counts, without reading a
  // line (NameIndexOf).
  std::uint64_t NamesOrigin() const { return namesOrigin_; }
  std::size_t NamesKept() const { return namesKept_; }

  // Exchanges the lines of the two lists, with where their names come from and their marks: a
  // list handed to another owner and taken back without copying a line.
  void Swap(TStrings& other);
  // Marks the lines as they are: LinesKeptSinceMark is then how many of the first lines are still,
  // line by line, those marked. A line put, inserted, deleted, exchanged or moved keeps only the
  // lines before it; lines added at the end keep all; lines set anew (Assign, SetText ...) none; a
  // copy is not marked.
  void MarkLines() { linesKept_ = lines_.size(); }
  std::size_t LinesKeptSinceMark() const { return linesKept_; }

  // Called after every change (after the outermost EndUpdate when updating). The control that
  // owns the list uses it to tell its observers.
  std::function<void()> OnChange;

 protected:
  void Changed();
  // The lines were set anew: a new origin of their names, no marked line kept.
  void NewNames();
  std::vector<std::string> lines_;

 private:
  void CheckIndex(int index) const;
  // The lines from `index` on moved or renamed: the names and the marked lines before it are kept.
  void NamesKeptBefore(std::size_t index) {
    namesKept_ = std::min(namesKept_, index);
    linesKept_ = std::min(linesKept_, index);
  }
  std::uint64_t OriginOfACopy() const { return namesKept_ >= lines_.size() ? namesOrigin_ : NewRevision(); }
  int updateLevel_ = 0;
  bool changedWhileUpdating_ = false;
  std::uint64_t revision_ = NewRevision();
  std::uint64_t namesOrigin_ = NewRevision();
  std::size_t namesKept_ = 0;
  std::size_t linesKept_ = 0;
  static std::uint64_t NewRevision();
};

// The first entry of each name of a name=value list, found in constant time where IndexOfName
// runs through every line: for a reader of many names of a list that does not change meanwhile.
// It refers to the list, which must outlive it unchanged.
class TNameIndex {
 public:
  explicit TNameIndex(const TStrings& list);
  // The index of `list` taken from `other` without reading its names again but for the lines
  // after them: for a list that begins with the names of the lines `other` was made from
  // (BeginsWithNames), as a copy of a list with other values, or with lines added at its end, has.
  TNameIndex(const TStrings& list, const TNameIndex& other);
  // As list.IndexOfName and list.Values.
  int IndexOfName(std::string_view name) const;
  std::string Values(std::string_view name) const;
  // How many lines this index was made from with their names read, and whether the first of the
  // lines of `list` have, line by line, their names (what comes before each line's first '=', and
  // a line without '=' whole): then this index finds the first line of each of those names in
  // `list` too.
  std::size_t NamedLines() const { return names_->lines.size(); }
  bool BeginsWithNames(const TStrings& list) const;
  // Whether `list` is known to begin with the names of this index's lines without reading them:
  // those names are the first names of an origin (TStrings::NamesOrigin) that `list` keeps over
  // as many lines at least.
  bool SharesNamesWith(const TStrings& list) const {
    return namesOrigin_ != 0 && namesOrigin_ == list.NamesOrigin() && list.NamesKept() >= NamedLines();
  }

 private:
  struct Names {
    std::unordered_map<std::u32string, int> first;
    std::vector<std::string> lines;  // each line up to its first '=' and with it; a line without '=' whole
  };
  const TStrings& list_;
  std::shared_ptr<const Names> names_;
  std::uint64_t namesOrigin_ = 0;  // the origin whose first names names_ holds; 0: none known
  std::unordered_map<std::u32string, int> after_;  // the names first found after those lines
};

// The index of a list's names for a reader of many of them on this thread: made at the first
// look-up of each state of the list and kept for its next look-ups (the last few lists read).
// Valid until the list changes or the thread reads other lists.
const TNameIndex& NameIndexOf(const TStrings& list);

class TStringList : public TStrings {
 public:
  using TStrings::TStrings;
  // Sorts without regard to case (ties keep their order).
  void Sort();
};

// ---------------------------------------------------------------------------------------------
class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  // A name is empty or an identifier (a letter or '_' followed by letters, digits and '_'),
  // unique among the components of the owner without regard to case; otherwise EComponentError.
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);

  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // The owned components in creation order.
  TComponent* Components(int index) const;
  int ComponentIndex() const;
  // The owned component of that name, compared without regard to case; null when none.
  TComponent* FindComponent(std::string_view name) const;
  template <class T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }
  // Takes over a component from its present owner (appended to the creation order).
  void InsertComponent(TComponent* component);
  // Gives up a component without destroying it; it has no owner afterwards.
  void RemoveComponent(TComponent* component);

  // Asks to hear of `component`'s destruction (through Notification), also when it belongs to
  // another owner. Both sides forget each other when either is destroyed.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // True while a form resource is read into the component: no events fire meanwhile.
  bool Loading() const { return loading_; }
  bool Destroying() const { return destroying_; }

  // The form whose observers hear of this component's changes: for a control the form at the
  // top of its parent chain, for other components the first form up the owner chain.
  virtual TForm* ObserverForm() const;

 protected:
  explicit TComponent(TComponent* owner, std::string className);
  // A component this one refers to is being destroyed (opRemove).
  virtual void Notification(TComponent* component, TOperation operation);
  // Called by the form resource loader when it has finished with this component.
  virtual void Loaded();
  // Tells the observers of ObserverForm() that a property changed (nothing while loading or
  // destroying).
  void Changed(TProperty property);
  // Whether events may fire now (not while loading or destroying).
  bool EventsEnabled() const { return !loading_ && !destroying_; }
  void SetDestroying() { destroying_ = true; }

 private:
  friend class TFormResourceLoader;
  friend class TForm;
  void SetLoading(bool loading) { loading_ = loading; }
  void DestroyComponents();

  std::string name_;
  int tag_ = 0;
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  // The named owned components by their names with ASCII letters folded (names are identifiers,
  // and no other character folds to an ASCII one): a form's look-ups of its hundreds of
  // components by name cost no scan of them.
  std::unordered_map<std::string, TComponent*> byName_;
  std::vector<TComponent*> freeNotifies_;
  bool loading_ = false;
  bool destroying_ = false;
};

}  // namespace pelvarn::vcl
