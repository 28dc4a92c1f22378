// Every profile's statistics of one game: the players on the left, the game
// on the right, and the page the game writes for the chosen player. Clear
// marks the shown player's statistics of the shown game; OK resets what was
// marked and saves those profiles, Cancel forgets the marks.
#pragma once
#include "zellib/zelDialogBox.h"
#include "zellib/zelListBox.h"

#include <cstdint>
#include <vector>

class Player;

enum StatisticsDialogIds : int32_t {
    STATISTICS_OK = 0,
    STATISTICS_CANCEL = 1,
    STATISTICS_CLEAR = 2,
    STATISTICS_PLAYERS_LIST = 0,
    STATISTICS_GAME_LIST = 3,
};

class StatisticsPlayersListBoxItem : public zelListBoxItem {
public:
    StatisticsPlayersListBoxItem(const char* profileFile, int games);
    ~StatisticsPlayersListBoxItem() override;
    char m_szProfileFile[13] = {};
    // One flag per game: clear this player's statistics of it on OK.
    std::vector<uint8_t> m_aCleared;
};

class StatisticsPlayersListBox : public zelListBox {
public:
    ~StatisticsPlayersListBox() override;
    // The chosen player's profile is read and the page shown.
    void NotifySelection() override;
};

class StatisticsDialog : public zelDialogBox {
public:
    StatisticsDialog();
    ~StatisticsDialog() override;

    void Build();
    void OnButton(int32_t id) override;
    void OnCheckBox(int32_t id) override;
    void OnSpinBox(int32_t id) override;
    void OnDropListSelect(int32_t selected, int32_t dropListId) override;

    // Clears the page and lets that game write it for the shown player.
    void ShowGameStatistics(int game);
    // Row n's label (id 2n + 1) and value (id 2n + 2).
    void AddStatisticsLine(int32_t row, const char* label, const char* value);
    void AddStatisticsLineInt(int32_t row, const char* label, int32_t value);
    void AddStatisticsLineIntAt(int32_t row, const char* label, int32_t value, int32_t width);
    void AddStatisticsLineDecimalAt(int32_t row, const char* label, double value, int32_t width);
    // The game of the drop list's entry: the game whose games-menu item has its id.
    int GetSelectedGame() const;
    const char* GetSelectedProfileName() const;
    bool IsSelectedPlayerCleared() const;
    void ShowClearedValues(int game);
    void AddPlayer(const char* name, const char* profileFile);

    Player* GetShownPlayer() const { return m_poShownPlayer; }
    StatisticsPlayersListBox* GetPlayersList() const { return m_poPlayersList; }
    bool IsPageReady() const { return m_bPageReady; }
    // The game whose page is up, -1 for none.
    int GetShownGame() const { return m_iShownGame; }
    // The games-menu entry id of a room (its title message), 0 for none.
    static int32_t GetEntryIdForRoom(int room);

private:
    void FillPlayersList();
    void DeletePage();
    void ClearStatistics();
    void ApplyClearedStatistics();
    void Close();
    StatisticsPlayersListBoxItem* GetSelectedItem() const;
    void AddRowTexts(int32_t row, const char* label, const char* value, int32_t labelX, int32_t labelWidth,
                     int32_t valueX, int32_t valueWidth);

    bool m_bPageReady = true;
    Player* m_poShownPlayer = nullptr;
    StatisticsPlayersListBox* m_poPlayersList = nullptr;
    int m_iShownGame = -1;
};
