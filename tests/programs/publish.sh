# Content that is published after the game shipped is downloaded at the next start, and used from then on.
source "$(dirname "$0")/common.bash"

session <<'END'
tutorials done
lobby
cheat userdata heart {"Heart":9}
expect cheat userdata /values/Heart 5
END

cp -r "$(dirname "$0")/../../content" "$scratch/content"
sed -i 's/^Max_Heart,.*/Max_Heart,8/' "$scratch/content/tables/ConstantDataTable.csv"
"$bin/brimlet-pack" --content "$scratch/content" --publish "$scratch/data/server/content" --bundle-version 2 \
    &>"$scratch/pack.log" || fail "the content was not published"
echo '{"bundle_version": "2"}' >"$scratch/data/server/settings.json"

# A download that breaks off leaves the player with the shipped content, and not with a part of the new.
session <<'END'
until UITitleWindow
fault write 1 always
lobby
cheat userdata heart {"Heart":9}
expect cheat userdata /values/Heart 5
stage 2
END

patched='lobby
cheat userdata heart {"Heart":9}
expect cheat userdata /values/Heart 8
expect stats /errors 0'
session <<<"$patched"

# The next start needs the catalog, but no bundle a second time.
find "$scratch/data/server/content" -name '*.bundle' -delete
session <<<"$patched"

# With no room for a download that holds the notice itself, the notice still shows, and the game then ends.
sed -i 's/"Name": "Quit"/"Name": "Leave"/' "$scratch/content/templates/title/UIStoragespaceNotice.json"
"$bin/brimlet-pack" --content "$scratch/content" --publish "$scratch/data/server/content" --bundle-version 3 \
    &>"$scratch/pack.log" || fail "the notice was not published"
echo '{"bundle_version": "3"}' >"$scratch/data/server/settings.json"
session <<'END'
until UITitleWindow
disk full
until UIStoragespaceNotice 3
wait 0.5
tap UIStoragespaceNotice/OnClick
expect wait 1 /error "the game has quit"
END
