#!/bin/bash
# The pictures of a level are rendered once, and again when one of its files changes or another is
# laid over one that it read.
set -euo pipefail
tool=$1 assets=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/prefabs"
cp "$assets/prefabs/Desk.yaml" "$scratch/prefabs"
render() { "$tool" --assets "$scratch" pictures "$scratch/out" 1; }

render | grep "^1 of 1"
ls "$scratch"/out/art/{thumb/1,result/W001,result/L001}.png
render | grep "^0 of 1"
touch "$scratch/prefabs/Desk.yaml"
render | grep "^0 of 1"
echo "# one line more" >>"$scratch/prefabs/Desk.yaml"
render | grep "^1 of 1"
grep -x "absent $scratch/levels/LV001.yaml" "$scratch/out/stamps/LV001"
mkdir "$scratch/levels"
cp "$assets/levels/LV001.yaml" "$scratch/levels"
render | grep "^1 of 1"
# The prop's own code counts only for the levels that name it; the rules count for every level.
grep -E "^name [0-9a-f]{16} Desk$" "$scratch/out/stamps/LV001"
grep -E "^name shared GameManager$" "$scratch/out/stamps/LV001"

# Without the route that ends on it, a losing case's popup would have no picture to show.
rm -r "$scratch/out"
grep -v backpack "$assets/levels/LV001.play.yaml" >"$scratch/levels/LV001.play.yaml"
if render >"$scratch/log"; then exit 1; fi
grep "no route ends on L001_2, so it has no picture" "$scratch/log"

# A picture must tell its route's story: here it is taken of a corner without the girl, and the
# desk route names an exception that does not hold.
sed -e 's|\(window: {ends: win, moves: \[tap window, drag Test window\]\).*|\1, picture: {at: [4, 6], width: 2}}|' \
    -e 's|desk: {ends: lose, moves: \[drag Test desk\]}|desk: {ends: lose, moves: [drag Test desk], covered: {girl: she hides behind Mum}}|' \
    "$assets/levels/LV001.play.yaml" >"$scratch/levels/LV001.play.yaml"
rm -r "$scratch/out"
if render >"$scratch/log"; then exit 1; fi
grep "LV001 window: the picture cuts off girl" "$scratch/log"
grep "LV001 desk: 'covered' says of girl that she hides behind Mum, but that no longer holds" "$scratch/log"
