# An interstitial needs three plays from stage 5 on and three minutes since the last; the pass ends them and the banners.
source "$(dirname "$0")/common.bash"

# give_up STAGE AD: whether an ad follows, true or false.
give_up() {
    cat <<PLAY
cheat userdata heart {"Heart":5}
stage $1
wait 0.5
tap OnClickBackButton
wait 0.4
tap OnClickExit
wait 0.4
tap OnClickGiveUp
until UILobbyMain 5
expect until SimulatedAdCard 1.5 /ok $2
lobby
PLAY
}

session <<JOURNEY
tutorials done
lobby
$(give_up 2 false; give_up 5 false; give_up 5 false; give_up 5 true)
$(give_up 5 false; give_up 5 false; give_up 5 false)
clock 180
$(give_up 5 true)

clock 180
$(give_up 5 false; give_up 5 false)
until SimulatedBanner 0
tap OnClickNoAds
wait 0.6
tap UINoAdsPopup/OnClickBuy
gone SimulatedBanner 2
lobby
$(give_up 5 false)
gone SimulatedBanner 0
stage 5
expect until SimulatedBanner 1 /ok false
expect stats /errors 0
JOURNEY
