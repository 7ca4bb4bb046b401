// TEMPORARY stub until the level sets are merged.
#include "library/level_sets.h"
#include "library/shipped_level_sets.h"
LevelSetHeader readLevelSetHeader(std::string_view) { return {}; }
std::vector<LevelSetEntry> listLevelSets(const std::string&) { std::vector<LevelSetEntry> v{{}}; for (auto& s : shippedLevelSets()) v.push_back({LevelSetKind::Shipped, std::string(s.id), {}}); return v; }
std::string playersLevelsFolder() { return "/nonexistent"; }
LevelSetSummary summarizeLevelSet(const LevelSetEntry&, WorkProgress*) { return {}; }
GameFileResult readGameText(std::string_view, WorkProgress*) { return {}; }
GameFileResult readLevelSet(const LevelSetEntry& e, LevelSetHeader&, WorkProgress* p) { if (e.kind == LevelSetKind::File) return readGameFile(e.id, p); GameFileResult r; r.status = GameFileStatus::NoGames; r.why = "stub"; return r; }
std::string levelSetTitle(const LevelSetHeader& h, LevelSetKind k, std::string_view f) { if (!h.title.empty()) return h.title; if (k == LevelSetKind::BuiltIn) return "Built-in levels"; auto s = std::string(f); auto slash = s.rfind('/'); if (slash != std::string::npos) s = s.substr(slash + 1); if (s.ends_with(".tevrin")) s.resize(s.size() - 7); return s; }
