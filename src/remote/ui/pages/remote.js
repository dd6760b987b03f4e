'use strict';
(() => {
  const $ = (id) => document.getElementById(id);
  const toggle = $('toggle');
  const message = $('message');
  let state = null;
  let busy = false;

  function say(text) {
    message.textContent = text || '';
    message.hidden = !text;
  }

  async function command(path, body) {
    if (busy) return;
    busy = true;
    render();
    try {
      const reply = await sortilo.post(path, body);
      say(reply.message || '');
    } catch (e) {
      say('无法连接电脑，请检查 Wi-Fi。');
    } finally {
      busy = false;
      render();
    }
  }

  function render() {
    const connected = state !== null;
    toggle.disabled = !connected || busy;
    $('next').disabled = !connected || busy;
    $('blackout').disabled = !connected || busy;
    if (!connected) return;
    const chosen = state.levels.find((level) => level.name === state.level);
    $('level').textContent = state.level === null ? '未选择' : state.level;
    $('places').textContent = chosen
      ? '剩余名额 ' + sortilo.placesLeft(chosen) + ' / ' + chosen.quota + '，每次抽 ' +
        chosen.perDraw + ' 名'
      : '';
    toggle.textContent = state.rolling ? '停止' : '开始';
    toggle.classList.toggle('stop', state.rolling);
    $('blackout').textContent = state.blackout ? '取消黑屏' : '黑屏';
    $('blackout').classList.toggle('active', state.blackout);
    sortilo.fill($('winners'), state.winners, (entry) => sortilo.item('li', entry));
    sortilo.fill($('levels'), state.levels, (level) => {
      const li = document.createElement('li');
      const button = sortilo.item('button', level.name, level.name === state.level ? 'chosen' : '');
      button.type = 'button';
      button.disabled = busy;
      button.append(sortilo.item('span', sortilo.placesLeft(level) + ' / ' + level.quota, 'count'));
      button.addEventListener('click', () => command('/api/level', {level: level.name}));
      li.append(button);
      return li;
    });
  }

  toggle.addEventListener('click', () => command('/api/toggle'));
  $('next').addEventListener('click', () => command('/api/next'));
  $('blackout').addEventListener('click', () => command('/api/blackout'));
  sortilo.connect((next) => {
    state = next;
    render();
  });
})();
