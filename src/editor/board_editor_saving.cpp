// BoardEditor: the target move count and saving, with the solver's verdict beside the level's target, and whether
// there are edits not saved yet.
#include "editor/board_editor.h"

#include "editor/editor_message_line.h"
#include "editor/level_editor_controller.h"
#include "editor/save_check.h"
#include "editor/solve_report.h"
#include "editor/text_fit.h"
#include "platform/engine/log.h"
#include "platform/ui/theme.h"

// ---- target and saving -----------------------------------------------------------------------------------------

bool BoardEditor::HasUnsavedEdits() const {
  if (!model_) return false;
  // The target lives in the controls until a save hands it to the level.
  return model_->dirty() || (model_->mode() == LevelMode::Classic && ControlsTargetMove() != model_->targetMove());
}

int BoardEditor::ControlsTargetMove() const {
  if (LevelEditorController* controls = LevelEditorController::instance.get()) return controls->targetMove;
  return model_ ? model_->targetMove() : 0;
}

void BoardEditor::SetTargetText(int value) {
  // The field's change handler stores the value as the controls' target.
  if (tp::InputField* field = targetMoveInput.get()) field->SetText(std::to_string(value));
  else if (LevelEditorController* controls = LevelEditorController::instance.get()) controls->targetMove = value;
}

void BoardEditor::SaveLevel() {
  if (!CheckAddorLoadLevel()) return;
  if (model_->mode() == LevelMode::Classic) model_->SetTargetMove(ControlsTargetMove());
  const tp::InputField* targetField = targetMoveInput.get();
  const bool targetTyped = !targetField || !targetField->text().empty();
  const editor::SaveCheck check = editor::CheckForSave(*model_, targetTyped);
  if (!check.refusal.empty()) {
    EditorMessageLine::Error(check.refusal);
    return;
  }
  if (check.solved) ShowSolveResult(check.solve);
  const std::string faults = editor::JoinNotes(check.faults);
  if (!check.faults.empty() && !saveAwaitsConfirm()) {
    confirmRevision_ = model_->revision();
    EditorMessageLine::Warning("Not saved: " + faults + ". Press save again to save it anyway");
    return;
  }
  confirmRevision_ = -1;
  for (const std::string& warning : check.warnings) tp::Log::Write(tp::LogLevel::Warning, warning);

  const Level saved = model_->ToLevel();
  if (const tp::Status written = level_store::Save(saved, place_); !written.ok()) {
    EditorMessageLine::Error("Level not saved: " + written.error());
    return;
  }
  model_->MarkSaved();
  level = std::make_shared<const Level>(saved);
  if (LevelEditorController* controls = LevelEditorController::instance.get()) controls->UpdateLoadLevelText();
  ShowEditing(false);

  // The star check comes after the level was written; it names what the designer should still change.
  const int stars = model_->StarCount();
  if (saved.mode == LevelMode::Classic && stars >= 1) {
    EditorMessageLine::Error("No need star in Classic mode");
  } else if (saved.mode == LevelMode::Star && stars != kMaxStars) {
    EditorMessageLine::Error("We need 3 stars in Star mode");
  } else if (!check.faults.empty()) {
    EditorMessageLine::Warning("SAVED anyway: " + faults);
  } else if (!check.warnings.empty()) {
    EditorMessageLine::Warning("SAVED, but: " + editor::JoinNotes(check.warnings));
  } else {
    EditorMessageLine::Info("SAVED");
  }
}

void BoardEditor::ShowSolveResult(const SolveReport& report) {
  tp::Log::Write(report.needsAttention ? tp::LogLevel::Warning : tp::LogLevel::Info, "Solver: " + report.text);
  if (tp::Text* t = solveText.get()) {
    t->SetText(report.text);
    text_fit::OneLine(*t, kStatusFontSize, kStatusMinFontSize);
    t->SetColor(report.needsAttention ? tp::theme::kGold : tp::Color::Hex(0x6EE7C8));
  }
}
