#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Zent {

// What a control of a device dialog shows. A caption (a button's, a
// label's, a group's, the window's title, an entry's label) is Texte; what
// an entry holds is Saisie.
struct EtatControle {
    std::string Texte, Saisie, Aide;
    bool Visible = true;
    bool Actif = true;
    // The text is a status line: a front end without this control (the
    // command line) prints it as a line of the log.
    bool Statut = false;
    bool operator==(const EtatControle&) const = default;
};

// A dialog names its own controls: a nested `enum class IdControle` ending
// with Nombre, and a table giving each value its front-end name (the Qt
// object name; the window's is the dialog's), in the enum's order. The
// dialog's hidden friend NomControle(IdControle) reads the table, so any
// view finds a control's name from its id.
template <typename Id>
struct NomDeControle {
    Id Controle;
    std::string_view Nom;
};

// A table that names every value of Id once, in order, each by a name of
// its own: what the dialog's static_assert checks.
template <typename Id, std::size_t N>
constexpr bool TableControlesValide(const std::array<NomDeControle<Id>, N>& table)
{
    static_assert(std::is_enum_v<Id>);
    if (N != static_cast<std::size_t>(Id::Nombre))
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(table[i].Controle) != i || table[i].Nom.empty())
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (table[j].Nom == table[i].Nom)
                return false;
    }
    return true;
}

template <typename Id, std::size_t N>
constexpr std::string_view NomDansTable(const std::array<NomDeControle<Id>, N>& table, Id id)
{
    const auto i = static_cast<std::size_t>(id);
    return i < N ? table[i].Nom : std::string_view();
}

template <typename Id, std::size_t N>
std::vector<std::string_view> NomsDeTable(const std::array<NomDeControle<Id>, N>& table)
{
    std::vector<std::string_view> noms;
    for (const auto& n : table)
        noms.push_back(n.Nom);
    return noms;
}

// An id of some dialog's controls (found by its NomControle).
template <typename Id>
concept IdDeControle = std::is_enum_v<Id> && requires(Id id) {
    { NomControle(id) } -> std::convertible_to<std::string_view>;
};

} // namespace Zent
